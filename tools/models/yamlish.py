"""Reads the small part of YAML that the model specs and key-pose files are written in.

Block mappings and sequences, one-line flow lists and mappings ([1, 2], {a: 1}), plain and quoted
scalars, comments. Numbers become floats or ints, true/false become booleans. Anything else is an
error naming the file and line, so a typo in a pose never turns silently into a default.
"""

import re


class YamlError(Exception):
    pass


_NUM = re.compile(r"^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$")


def _scalar(text, where):
    t = text.strip()
    if t == "" or t in ("~", "null"):
        return None
    if t[0] in "\"'":
        if len(t) < 2 or t[-1] != t[0]:
            raise YamlError(f"{where}: unclosed quote")
        return t[1:-1]
    if t in ("true", "false"):
        return t == "true"
    if _NUM.match(t):
        return float(t) if any(c in t for c in ".eE") else int(t)
    if t[0] in "&*!|>%@`":
        raise YamlError(f"{where}: unsupported value {t!r}")
    return t


def _split_flow(body, where):
    parts, depth, cur, quote = [], 0, "", None
    for c in body:
        if quote:
            cur += c
            if c == quote:
                quote = None
            continue
        if c in "\"'":
            quote = c
        elif c in "[{":
            depth += 1
        elif c in "]}":
            depth -= 1
        if c == "," and depth == 0:
            parts.append(cur)
            cur = ""
        else:
            cur += c
    if depth or quote:
        raise YamlError(f"{where}: unbalanced brackets")
    if cur.strip():
        parts.append(cur)
    return parts


def _value(text, where):
    t = text.strip()
    if t.startswith("["):
        if not t.endswith("]"):
            raise YamlError(f"{where}: a flow list must close on its line")
        return [_value(p, where) for p in _split_flow(t[1:-1], where)]
    if t.startswith("{"):
        if not t.endswith("}"):
            raise YamlError(f"{where}: a flow mapping must close on its line")
        out = {}
        for p in _split_flow(t[1:-1], where):
            k, sep, v = p.partition(":")
            if not sep:
                raise YamlError(f"{where}: {p.strip()!r} is not key: value")
            out[str(_scalar(k, where))] = _value(v, where)
        return out
    return _scalar(t, where)


def _strip_comment(line):
    quote = None
    for i, c in enumerate(line):
        if quote:
            if c == quote:
                quote = None
        elif c in "\"'":
            quote = c
        elif c == "#" and (i == 0 or line[i - 1] in " \t"):
            return line[:i]
    return line


def _key_split(text):
    """Splits 'key: rest' at the first colon followed by a space or the end, outside quotes."""
    quote = None
    for i, c in enumerate(text):
        if quote:
            if c == quote:
                quote = None
        elif c in "\"'":
            quote = c
        elif c == ":" and (i + 1 == len(text) or text[i + 1] == " "):
            return text[:i], text[i + 1:]
    return None


def loads(text, path="<text>"):
    lines = []
    for n, raw in enumerate(text.splitlines(), 1):
        if "\t" in raw[: len(raw) - len(raw.lstrip())]:
            raise YamlError(f"{path}:{n}: indent with spaces, not tabs")
        s = _strip_comment(raw).rstrip()
        if s.strip() and s.strip() != "---":
            lines.append((n, len(s) - len(s.lstrip()), s.strip()))
    if not lines:
        return None
    value, pos = _block(lines, 0, lines[0][1], path)
    if pos != len(lines):
        raise YamlError(f"{path}:{lines[pos][0]}: unexpected indentation")
    return value


def _block(lines, pos, indent, path):
    n, ind, text = lines[pos]
    if text.startswith("- ") or text == "-":
        out = []
        while pos < len(lines) and lines[pos][1] == indent and (
                lines[pos][2].startswith("- ") or lines[pos][2] == "-"):
            n, ind, text = lines[pos]
            rest = text[1:].strip()
            if not rest:
                if pos + 1 < len(lines) and lines[pos + 1][1] > indent:
                    v, pos = _block(lines, pos + 1, lines[pos + 1][1], path)
                else:
                    v, pos = None, pos + 1
                out.append(v)
                continue
            # "- key: v" opens a mapping whose further keys sit under the first one.
            if _key_split(rest) and not rest.startswith(("[", "{", "\"", "'")):
                sub = indent + (len(text) - len(rest))
                lines[pos] = (n, sub, rest)
                v, pos = _block(lines, pos, sub, path)
                out.append(v)
            else:
                out.append(_value(rest, f"{path}:{n}"))
                pos += 1
        return out, pos
    out = {}
    while pos < len(lines) and lines[pos][1] == indent:
        n, ind, text = lines[pos]
        where = f"{path}:{n}"
        kv = _key_split(text)
        if kv is None:
            raise YamlError(f"{where}: expected key: value")
        key = str(_scalar(kv[0], where))
        if key in out:
            raise YamlError(f"{where}: key {key!r} repeated")
        rest = kv[1].strip()
        if rest:
            out[key] = _value(rest, where)
            pos += 1
        elif pos + 1 < len(lines) and lines[pos + 1][1] > indent:
            out[key], pos = _block(lines, pos + 1, lines[pos + 1][1], path)
        elif (pos + 1 < len(lines) and lines[pos + 1][1] == indent
              and lines[pos + 1][2].startswith("-")):
            out[key], pos = _block(lines, pos + 1, indent, path)
        else:
            out[key] = None
            pos += 1
    if pos < len(lines) and lines[pos][1] > indent:
        raise YamlError(f"{path}:{lines[pos][0]}: unexpected indentation")
    return out, pos


def load(path):
    with open(path, encoding="utf-8") as f:
        return loads(f.read(), path)
