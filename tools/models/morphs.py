"""Morph targets of the face and the eyes, as displacement fields over the rest pose.

Mouth shapes turn the jaw about a hinge in front of the ears and move the lip corners; lids turn
about the eyeball's centre; brows slide over the forehead and drag the skin under them a little.
Each target is a list of (name, delta per vertex). Coordinates are the head joint's frame.
"""

import numpy as np

import head as headmod

FACE_TARGETS = ["blink", "blink_L", "blink_R", "eye_smile", "eye_wide",
                "A", "I", "U", "E", "O",
                "brow_up", "brow_frown", "brow_sad",
                "smile", "sad", "surprise", "angry", "pout", "shy", "think", "laugh"]
EYE_TARGETS = ["look_L", "look_R", "look_up", "look_down", "iris_small"]


def _rot(axis, a):
    axis = np.asarray(axis, float) / np.linalg.norm(axis)
    K = np.array([[0, -axis[2], axis[1]], [axis[2], 0, -axis[0]], [-axis[1], axis[0], 0]])
    return np.eye(3) + np.sin(a) * K + (1 - np.cos(a)) * K @ K


class Face:
    """The assembled face mesh's rest vertices with what each vertex is."""

    def __init__(self, P, v, kind, lower, brow_s, edges):
        self.P, self.v, self.kind, self.lower, self.brow_s = P, v, kind, lower, brow_s
        self.edges = edges
        self.n = len(v)
        hs = P["hs"]
        self.my = P["mouth_y"]
        self.hinge = np.array([0, 0.042, -0.012]) * hs
        skin = kind == "skin"
        x, y, z = v[:, 0], v[:, 1], v[:, 2]
        # how much each skin vertex follows the jaw: the lower face, fading into neck and ears
        w = (lower & skin).astype(float)
        w *= np.clip((z + 0.03 * hs) / (0.06 * hs), 0, 1)
        w *= np.clip((y + 0.085 * hs) / (0.05 * hs), 0, 1)
        from mesher import smooth_values
        keep = ~skin
        w = smooth_values(w, edges, self.n, 4, keep=keep)
        w[kind == "tongue"] = 1.0
        w[kind == "mouth"] = np.clip((self.my - y[kind == "mouth"]) / (0.012 * hs) + 0.5, 0, 1)
        self.w_jaw = w
        mouth = np.exp(-((x / (0.033 * hs)) ** 2 + ((y - self.my) / (0.02 * hs)) ** 2))
        mouth *= (z > 0.03 * hs) & (skin | (kind == "mouth") | (kind == "teeth"))
        self.w_mouth = mouth
        self.upper = skin & ~lower

    # -- pieces ---------------------------------------------------------------------------
    def jaw(self, deg):
        R = _rot([1, 0, 0], np.radians(deg))
        q = (self.v - self.hinge) @ R.T + self.hinge
        return (q - self.v) * self.w_jaw[:, None]

    def corners(self, dx=0.0, dy=0.0, dz=0.0, spread=1.0):
        """Moves the lip corners: dx > 0 widens, dy > 0 lifts."""
        hs = self.P["hs"]
        x, y = self.v[:, 0], self.v[:, 1]
        ax = np.abs(x) / (0.024 * hs)
        along = np.where(ax < 1, ax ** 1.7, np.exp(-((ax - 1) / (0.65 * spread)) ** 2))
        c = along * np.exp(-((y - self.my) / (0.017 * hs * spread)) ** 2)
        c *= (self.kind == "skin") & (self.v[:, 2] > 0.03 * hs)
        d = np.zeros_like(self.v)
        d[:, 0] = np.sign(x) * dx * c
        d[:, 1] = dy * c
        d[:, 2] = dz * c
        return d

    def lips(self, narrow=0.0, forward=0.0, upper_up=0.0, lower_down=0.0):
        hs = self.P["hs"]
        x, y = self.v[:, 0], self.v[:, 1]
        d = np.zeros_like(self.v)
        d[:, 0] = -x * narrow * self.w_mouth
        near = np.exp(-((x / (0.024 * hs)) ** 2 + ((y - self.my) / (0.013 * hs)) ** 2))
        near *= self.kind == "skin"
        d[:, 2] += forward * near
        lipband = np.exp(-((x / (0.022 * hs)) ** 4) - ((y - self.my) / (0.007 * hs)) ** 2)
        d[:, 1] += upper_up * lipband * self.upper
        d[:, 1] -= lower_down * lipband * (self.lower & (self.kind == "skin"))
        return d

    def cheeks(self, up):
        hs = self.P["hs"]
        d = np.zeros_like(self.v)
        for sx in (1, -1):
            c = np.array([sx * 0.042, 0.062, 0.07]) * hs
            w = np.exp(-np.sum(((self.v - c) / (np.array([0.02, 0.018, 0.03]) * hs)) ** 2, 1))
            w *= self.kind == "skin"
            d[:, 1] += up * w
            d[:, 2] += up * 0.3 * w
        return d

    def lid(self, which, side, close=0.0, tilt=0.0):
        """Turns one lid shell: close in degrees (upper: down, lower: up), tilt raises the
        inner end (degrees)."""
        sx = 1 if side == "L" else -1
        P = self.P
        c = headmod.eye_centre(P, sx)
        Re = headmod._rz(sx * P["tilt"])
        sel = self.kind == f"lid_{which}_{side}"
        ang = np.radians(close) * (1 if which == "up" else -1)
        R = Re @ _rot([1, 0, 0], ang) @ _rot([0, 0, 1], np.radians(-sx * tilt)) @ Re.T
        q = (self.v[sel] - c) @ R.T + c
        d = np.zeros_like(self.v)
        d[sel] = q - self.v[sel]
        # keep the blended path outside the eyeball: push out by the chord's shortfall
        r = np.linalg.norm(self.v[sel] - c, axis=1, keepdims=True)
        half = np.abs(ang) / 2
        push = (1 - np.cos(half)) * 1.8 * r
        out = (q - c) / np.linalg.norm(q - c, axis=1, keepdims=True)
        d[sel] += out * push
        return d

    def eyes(self, close=0.0, tilt=0.0, low=0.0, sides="LR"):
        d = np.zeros_like(self.v)
        for s in sides:
            d += self.lid("up", s, close, tilt) + self.lid("low", s, low, 0.0)
        return d

    def brows(self, up_in=0.0, up_out=0.0, inward=0.0, sides="LR"):
        """Moves the brows: inner end up by up_in, outer end by up_out (metres)."""
        d = np.zeros_like(self.v)
        hs = self.P["hs"]
        for side in sides:
            sx = 1 if side == "L" else -1
            sel = self.kind == f"brow_{side}"
            s = self.brow_s[sel]
            dy = up_in * (1 - s) ** 1.5 + up_out * s ** 1.2 + 0.5 * (up_in + up_out) * np.sin(np.pi * s) * 0.4
            d[sel, 1] = dy
            d[sel, 0] = -sx * inward * (1 - s) ** 2
            # the forehead skin under and above the brow follows
            bv = self.v[sel]
            skin = np.nonzero(self.kind == "skin")[0]
            sv = self.v[skin]
            dist = np.linalg.norm(sv[:, None, :] - bv[None, :, :], axis=2)
            near = np.argmin(dist, axis=1)
            w = np.exp(-(dist[np.arange(len(skin)), near] / (0.011 * hs)) ** 2)
            w *= np.clip((sv[:, 1] - (self.P["eye_y"] + 0.009 * hs)) / (0.01 * hs), 0, 1)
            d[skin] += d[np.nonzero(sel)[0][near]] * w[:, None] * 0.8
        return d

    # -- targets --------------------------------------------------------------------------
    def targets(self):
        hs = self.P["hs"]
        up, low = headmod.lid_angles(self.P)
        # closed, the lids meet a third of the way up the eye
        span = np.degrees(up - low)
        full, rise = span * 0.7 + 1.5, span * 0.3 + 1.5
        T = {}
        T["blink"] = self.eyes(close=full, low=rise)
        T["blink_L"] = self.eyes(close=full, low=rise, sides="L")
        T["blink_R"] = self.eyes(close=full, low=rise, sides="R")
        T["eye_smile"] = self.eyes(close=span * 0.55, low=span * 0.3) + self.cheeks(0.002 * hs)
        T["eye_wide"] = self.eyes(close=-7, low=-3)
        # the five mouth shapes: each must read on its own at the close-up, so the jaw opens
        # far enough to show the mouth's inside and the corners move clearly
        T["A"] = (self.jaw(14) + self.lips(narrow=0.06, upper_up=0.0016 * hs, lower_down=0.001 * hs)
                  + self.corners(dx=0.0006 * hs))
        T["I"] = self.jaw(3) + self.corners(dx=0.0048 * hs, dy=0.001 * hs) + self.lips(
            upper_up=0.0018 * hs, lower_down=0.0016 * hs)
        T["U"] = self.jaw(3.5) + self.lips(narrow=0.66, forward=0.0075 * hs, upper_up=0.0006 * hs)
        T["E"] = self.jaw(7.5) + self.corners(dx=0.0038 * hs, dy=0.0003 * hs) + self.lips(
            upper_up=0.0016 * hs, lower_down=0.0008 * hs)
        T["O"] = self.jaw(11) + self.lips(narrow=0.56, forward=0.006 * hs, upper_up=0.0014 * hs,
                                          lower_down=0.0012 * hs)
        T["brow_up"] = self.brows(up_in=0.0055 * hs, up_out=0.004 * hs)
        T["brow_frown"] = self.brows(up_in=-0.0042 * hs, up_out=0.0008 * hs, inward=0.0025 * hs)
        T["brow_sad"] = self.brows(up_in=0.0045 * hs, up_out=-0.0018 * hs)
        T["smile"] = (self.corners(dx=0.0055 * hs, dy=0.0095 * hs, dz=-0.0025 * hs, spread=1.15)
                      + self.cheeks(0.0035 * hs) + self.eyes(close=2, low=6)
                      + self.brows(up_in=0.0012 * hs, up_out=0.0008 * hs))
        T["sad"] = (self.corners(dy=-0.0075 * hs, dx=-0.002 * hs) + self.brows(
            up_in=0.0062 * hs, up_out=-0.0025 * hs) + self.eyes(close=9, tilt=10)
                    + self.lips(lower_down=-0.0008 * hs))
        T["surprise"] = (self.jaw(7) + self.lips(narrow=0.12) + self.brows(
            up_in=0.0062 * hs, up_out=0.005 * hs) + self.eyes(close=-8, low=-4))
        T["angry"] = (self.corners(dy=-0.0058 * hs, dx=-0.0018 * hs) + self.brows(
            up_in=-0.0068 * hs, up_out=0.0015 * hs, inward=0.0035 * hs)
                      + self.eyes(close=11, tilt=-12, low=4) + self.lips(upper_up=-0.0006 * hs))
        T["pout"] = (self.lips(narrow=0.5, forward=0.007 * hs, lower_down=-0.0025 * hs)
                     + self.corners(dy=-0.0035 * hs, dx=-0.002 * hs) + self.brows(
                         up_in=-0.003 * hs, inward=0.0015 * hs) + self.cheeks(0.002 * hs)
                     + self.eyes(close=4))
        T["shy"] = (self.corners(dx=0.0015 * hs, dy=0.0038 * hs) + self.eyes(close=14, tilt=4, low=5)
                    + self.brows(up_in=0.004 * hs, up_out=-0.001 * hs))
        th = self.corners(dy=0.0045 * hs, dx=0.001 * hs, spread=1.0)
        side = np.clip(self.v[:, 0] / (0.01 * hs), -1, 1)
        th[:, 1] *= side > 0
        think = (th + self.lips(narrow=0.1, forward=0.0015 * hs)
                 + self.brows(up_in=0.006 * hs, up_out=0.0065 * hs, sides="L")
                 + self.brows(up_in=-0.0035 * hs, inward=0.002 * hs, sides="R")
                 + self.eyes(close=8, sides="R"))
        shift = np.zeros_like(self.v)
        shift[:, 0] = 0.004 * hs * self.w_mouth
        T["think"] = think + shift + self.lips(narrow=0.12, forward=0.002 * hs)
        T["laugh"] = (self.jaw(11) + self.corners(dx=0.0032 * hs, dy=0.0045 * hs, dz=-0.0015 * hs)
                      + self.cheeks(0.003 * hs) + self.eyes(close=span * 0.62, low=span * 0.4)
                      + self.lips(upper_up=0.0012 * hs))
        return [(k, T[k]) for k in FACE_TARGETS]


def eye_targets(P, sx, v, iris):
    c = headmod.eye_centre(P, sx)
    out = []
    for name, axis, ang in (("look_L", [0, 1, 0], 16), ("look_R", [0, 1, 0], -16),
                            ("look_up", [1, 0, 0], -12), ("look_down", [1, 0, 0], 14)):
        R = _rot(axis, np.radians(ang))
        d = np.zeros_like(v)
        d[iris] = (v[iris] - c) @ R.T + c - v[iris]
        out.append((name, d))
    q = v[iris] - c
    r = np.linalg.norm(q, axis=1, keepdims=True)
    qn = q / r
    th = np.arccos(np.clip(qn[:, 2], -1, 1))
    ph = np.arctan2(qn[:, 1], qn[:, 0])
    th2 = th * 0.72
    q2 = np.stack([np.sin(th2) * np.cos(ph), np.sin(th2) * np.sin(ph), np.cos(th2)], 1) * r
    d = np.zeros_like(v)
    d[iris] = q2 - q
    out.append(("iris_small", d))
    return out
