"""The skeleton both men share: joint names, hierarchy and rest positions from a build spec.

The names the game looks up are kept exactly: "null" is the root, the spine chain is _j000 (hips)
to _j004 (head), the arms are _j005.._j012 and the legs _j013.._j020. Joints the game never names
have plain names (eye_L, index_L_1, hair_front ...). Rest rotations are all identity, so a motion's
Euler angles are the joint's local rotation, in degrees, applied Z then X then Y.
"""

import numpy as np

SPINE = ["_j000", "_j001", "_j002", "_j003", "_j004"]
# side -> (clavicle, arm, forearm, hand), (leg, knee, foot, toe)
ARM = {"L": ["_j005", "_j006", "_j007", "_j008"], "R": ["_j009", "_j010", "_j011", "_j012"]}
LEG = {"L": ["_j013", "_j014", "_j015", "_j016"], "R": ["_j017", "_j018", "_j019", "_j020"]}
FINGERS = ["thumb", "index", "middle", "ring", "pinky"]
HAIR = ["hair_top", "hair_front", "hair_back", "hair_side_L", "hair_side_R"]
PLAIN = {"_j000": "hips", "_j001": "spine", "_j002": "chest", "_j003": "neck", "_j004": "head",
         "_j005": "shoulder_L", "_j006": "arm_L", "_j007": "forearm_L", "_j008": "hand_L",
         "_j009": "shoulder_R", "_j010": "arm_R", "_j011": "forearm_R", "_j012": "hand_R",
         "_j013": "leg_L", "_j014": "knee_L", "_j015": "foot_L", "_j016": "toe_L",
         "_j017": "leg_R", "_j018": "knee_R", "_j019": "foot_R", "_j020": "toe_R"}
ALIASES = {v: k for k, v in PLAIN.items()}


def mirror(name):
    if name in PLAIN:
        p = PLAIN[name]
        m = p[:-1] + ("R" if p.endswith("L") else "L") if p[-2:] in ("_L", "_R") else p
        return ALIASES[m]
    for a, b in (("_L_", "_R_"), ("_R_", "_L_")):
        if a in name:
            return name.replace(a, b)
    for a, b in (("_L", "_R"), ("_R", "_L")):
        if name.endswith(a):
            return name[: -len(a)] + b
    return name


class Skeleton:
    def __init__(self):
        self.names, self.parent, self.pos = [], [], []

    def add(self, name, parent, pos):
        self.names.append(name)
        self.parent.append(-1 if parent is None else self.names.index(parent))
        self.pos.append(np.asarray(pos, float))

    def index(self, name):
        return self.names.index(name)

    def __getitem__(self, name):
        return self.pos[self.names.index(name)]

    def children(self, i):
        return [k for k, p in enumerate(self.parent) if p == i]

    def subset(self, keep):
        """A copy holding only the named joints (with their ancestors)."""
        want = set()
        for n in keep:
            i = self.index(n)
            while i >= 0:
                want.add(self.names[i])
                i = self.parent[i]
        s = Skeleton()
        for i, n in enumerate(self.names):
            if n in want:
                s.add(n, None if self.parent[i] < 0 else self.names[self.parent[i]], self.pos[i])
        return s


def hand_frame(sk, side):
    """Axes of a hand at rest: along the fingers, out of the palm, toward the thumb."""
    _, arm, fore, hand = ARM[side]
    d = sk[hand] - sk[fore]
    d /= np.linalg.norm(d)
    t = np.array([0.0, 0.0, 1.0])
    n = np.cross(d, t) if side == "L" else np.cross(t, d)
    n /= np.linalg.norm(n)
    t = np.cross(n, d) if side == "L" else np.cross(d, n)
    return d, n, t


def build(spec):
    H = spec["height"]
    w = spec.get("width", 1.0)
    v = H / 1.84
    sk = Skeleton()
    sk.add("null", None, [0, 0, 0])
    hips = 1.02 * v
    sk.add("_j000", "null", [0, hips, 0.0])
    sk.add("_j001", "_j000", [0, hips + 0.12 * v, 0.005])
    sk.add("_j002", "_j001", [0, hips + 0.28 * v, 0.0])
    sk.add("_j003", "_j002", [0, hips + 0.50 * v, -0.015])
    head = H - 0.21 * spec.get("head", 1.0)
    sk.add("_j004", "_j003", [0, head, -0.012])
    hs = spec.get("head", 1.0)
    for s, sx in (("L", 1), ("R", -1)):
        sk.add(f"eye_{s}", "_j004", [sx * 0.032 * hs, head + 0.088 * hs, 0.062 * hs])
    hp = sk["_j004"]
    for name, off in zip(HAIR, ([0, 0.2, 0.0], [0, 0.17, 0.09], [0, 0.12, -0.1],
                                [0.08, 0.12, 0.0], [-0.08, 0.12, 0.0])):
        sk.add(name, "_j004", hp + np.asarray(off) * hs)
    sy = hips + 0.455 * v
    for s, sx in (("L", 1), ("R", -1)):
        cl, arm, fore, hand = ARM[s]
        sk.add(cl, "_j002", [sx * 0.035 * w, sy + 0.005, -0.01])
        sh = np.array([sx * 0.182 * w, sy, -0.012])
        ang = np.radians(spec.get("arm_angle", 52))
        d = np.array([sx * np.cos(ang), -np.sin(ang), 0.0])
        el = sh + d * 0.30 * v
        el[2] -= 0.01
        wr = el + d * 0.255 * v
        wr[2] += 0.012
        sk.add(arm, cl, sh)
        sk.add(fore, arm, el)
        sk.add(hand, fore, wr)
        dd, nn, tt = hand_frame(sk, s)
        hsz = spec.get("hand", 1.0) * v
        # finger roots across the knuckles, from the thumb side; lengths of the three bones
        fingers = {
            "index": (0.092, 0.024, [0.040, 0.026, 0.021]),
            "middle": (0.096, 0.008, [0.044, 0.028, 0.022]),
            "ring": (0.092, -0.009, [0.041, 0.026, 0.021]),
            "pinky": (0.083, -0.025, [0.032, 0.021, 0.019]),
        }
        for f, (along, across, lens) in fingers.items():
            p = wr + hsz * (dd * along + tt * across + nn * 0.0)
            spread = {"index": 0.06, "middle": 0.0, "ring": -0.06, "pinky": -0.13}[f]
            fd = dd + tt * spread
            fd /= np.linalg.norm(fd)
            par = hand
            for k, ln in enumerate(lens):
                nm = f"{f}_{s}_{k + 1}"
                sk.add(nm, par, p)
                curl = np.radians(9 + 5 * k)
                fd = np.cos(curl) * fd + np.sin(curl) * nn
                fd /= np.linalg.norm(fd)
                p = p + fd * ln * hsz
                par = nm
            sk.add(f"{f}_{s}_tip", par, p)
        # thumb: from the heel of the palm, out toward the front and a little into the palm
        p = wr + hsz * (dd * 0.022 + tt * 0.018 + nn * 0.012)
        fd = dd * 0.85 + tt * 0.42 + nn * 0.32
        fd /= np.linalg.norm(fd)
        par = hand
        for k, ln in enumerate([0.040, 0.032, 0.026]):
            nm = f"thumb_{s}_{k + 1}"
            sk.add(nm, par, p)
            fd = fd + nn * 0.1 - tt * 0.06
            fd /= np.linalg.norm(fd)
            p = p + fd * ln * hsz
            par = nm
        sk.add(f"thumb_{s}_tip", par, p)
    for s, sx in (("L", 1), ("R", -1)):
        leg, knee, foot, toe = LEG[s]
        lx = sx * 0.092 * w
        sk.add(leg, "_j000", [lx, hips - 0.075 * v, 0.0])
        sk.add(knee, leg, [lx * 1.05, 0.53 * v, 0.012])
        sk.add(foot, knee, [lx * 1.08, 0.085 * v, -0.015])
        sk.add(toe, foot, [lx * 1.12, 0.022, 0.135 * v])
    return sk


