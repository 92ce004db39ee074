"""Reads the small part of YAML that tables, column lists and the cook's side files are written in.

Block mappings and sequences, one-line flow collections, plain and quoted scalars, comments. Every
scalar stays the text the author typed: "012" is not a number and "yes" is not a boolean, so a cell
lands in the runtime table exactly as written. Only "~", "null" and an empty value read as none.
Anything outside this subset is an error with its line rather than a guess. The game's own scenes
and templates are read by the game, not by this.
"""

from errors import CookError

NULLS = ("", "~", "null", "Null", "NULL")
UNSUPPORTED_START = {
    "&": "anchors (&) are not supported",
    "*": "aliases (*) are not supported",
    "!": "tags (!) are not supported",
    "|": "block text (| or >) is not supported: a value is one line",
    ">": "block text (| or >) is not supported: a value is one line",
    "%": "directives (%) are not supported",
    "@": "a plain value cannot start with '@'; quote it",
    "`": "a plain value cannot start with '`'; quote it",
}
ESCAPES = {
    "0": "\0", "a": "\a", "b": "\b", "t": "\t", "\t": "\t", "n": "\n", "v": "\v", "f": "\f",
    "r": "\r", "e": "\x1b", " ": " ", '"': '"', "/": "/", "\\": "\\", "N": "\x85", "_": "\xa0",
    "L": "\u2028", "P": "\u2029",
}
HEX_ESCAPES = {"x": 2, "u": 4, "U": 8}


class Node:
    """A value with the line it starts on. kind is "map", "seq" or "scalar".

    A scalar's value is its text, or None for none. A sequence's value is a list of nodes. A
    mapping's value is a list of (key, key line, node) in file order; get() finds a key.
    """

    def __init__(self, kind, value, line):
        self.kind = kind
        self.value = value
        self.line = line

    def get(self, key):
        for k, _, node in self.value:
            if k == key:
                return node
        return None

    def plain(self):
        """The value as Python lists, dicts and strings, for callers that need no lines."""
        if self.kind == "scalar":
            return self.value
        if self.kind == "seq":
            return [n.plain() for n in self.value]
        return {k: n.plain() for k, _, n in self.value}


def parse(text, path):
    """Parses one document; answers None for a file with no content."""
    return _Parser(text, path).document()


class _Parser:
    def __init__(self, text, path):
        self.path = path
        if text.startswith("\ufeff"):
            text = text[1:]
        # Each entry is [line number, indent, content]; blank and comment-only lines are dropped.
        self.lines = []
        seen_content = False
        for number, raw in enumerate(text.splitlines(), start=1):
            stripped = raw.lstrip(" \t")
            if not stripped.strip() or stripped.startswith("#"):
                continue
            if "\t" in raw[: len(raw) - len(stripped)]:
                self.fail("indent with spaces, not tabs", number)
            indent = len(raw) - len(stripped)
            content = stripped.rstrip()
            if indent == 0 and (content == "---" or content.startswith("--- ")):
                if seen_content:
                    self.fail("one document to a file", number)
                continue
            if indent == 0 and content == "...":
                break
            seen_content = True
            self.lines.append([number, indent, content])
        self.pos = 0

    def fail(self, message, line):
        raise CookError(self.path, message, line)

    def current(self):
        return self.lines[self.pos] if self.pos < len(self.lines) else None

    def document(self):
        if not self.lines:
            return None
        node = self.block(self.lines[0][1])
        leftover = self.current()
        if leftover is not None:
            self.fail("this line does not fit the structure above it (check the indentation)",
                      leftover[0])
        return node

    def block(self, indent):
        number, _, content = self.current()
        if _is_item(content):
            return self.sequence(indent)
        if self.split_key(content, number) is not None:
            return self.mapping(indent)
        node = self.inline(content, number)
        self.pos += 1
        self.no_deeper(indent, number)
        return node

    def no_deeper(self, indent, after_line):
        nxt = self.current()
        if nxt is not None and nxt[1] > indent:
            self.fail(f"unexpected indentation after line {after_line} (a value is one line)",
                      nxt[0])

    def sequence(self, indent):
        items = []
        start = self.current()[0]
        while True:
            entry = self.current()
            if entry is None or entry[1] < indent:
                break
            number, col, content = entry
            if col > indent:
                self.fail("this line is indented deeper than the item above it", number)
            if not _is_item(content):
                break
            rest = content[1:]
            after = rest.lstrip(" ")
            inner = col + 1 + len(rest) - len(after)
            if not after or after.startswith("#"):
                self.pos += 1
                nxt = self.current()
                if nxt is not None and nxt[1] > indent:
                    items.append(self.block(nxt[1]))
                else:
                    items.append(Node("scalar", None, number))
            elif _is_item(after) or self.split_key(after, number) is not None:
                # "- key: value" opens a mapping whose keys line up with "key".
                entry[1], entry[2] = inner, after
                items.append(self.block(inner))
            else:
                items.append(self.inline(after, number))
                self.pos += 1
                self.no_deeper(indent, number)
        return Node("seq", items, start)

    def mapping(self, indent):
        pairs = []
        keys = {}
        start = self.current()[0]
        while True:
            entry = self.current()
            if entry is None or entry[1] < indent:
                break
            number, col, content = entry
            if col > indent:
                self.fail("this line is indented deeper than the key above it", number)
            split = self.split_key(content, number)
            if split is None:
                if _is_item(content):
                    break
                self.fail("expected 'key: value'", number)
            key, rest = split
            if key in keys:
                self.fail(f"'{key}' is given twice (first on line {keys[key]})", number)
            keys[key] = number
            if not rest or rest.startswith("#"):
                self.pos += 1
                nxt = self.current()
                if nxt is not None and (nxt[1] > indent or (nxt[1] == indent
                                                            and _is_item(nxt[2]))):
                    value = self.block(nxt[1])
                else:
                    value = Node("scalar", None, number)
            else:
                value = self.inline(rest, number)
                self.pos += 1
                self.no_deeper(indent, number)
            pairs.append((key, number, value))
        return Node("map", pairs, start)

    def split_key(self, content, number):
        """Answers (key, the text after "key:") when the line opens with a key, else None."""
        if content[0] in "\"'":
            key, end = self.quoted(content, 0, number)
            rest = content[end:].lstrip(" ")
            if rest.startswith(":") and (len(rest) == 1 or rest[1] == " "):
                return key, rest[1:].strip(" ")
            return None
        if content[0] in "[{#" or content.startswith("? "):
            return None
        i = 0
        while i < len(content):
            c = content[i]
            if c == "#" and i > 0 and content[i - 1] == " ":
                return None
            if c == ":" and (i + 1 == len(content) or content[i + 1] == " "):
                key = content[:i].rstrip(" ")
                if not key:
                    return None
                return key, content[i + 1:].strip(" ")
            i += 1
        return None

    def inline(self, text, number):
        c = text[0]
        if c in "[{":
            node, end = self.flow(text, 0, number)
            self.end_of_value(text, end, number)
            return node
        if c in "\"'":
            value, end = self.quoted(text, 0, number)
            self.end_of_value(text, end, number)
            return Node("scalar", value, number)
        if c in UNSUPPORTED_START:
            self.fail(UNSUPPORTED_START[c], number)
        if text.startswith("? "):
            self.fail("complex keys (?) are not supported", number)
        end = len(text)
        for i in range(1, len(text)):
            if text[i] == "#" and text[i - 1] == " ":
                end = i
                break
        value = text[:end].rstrip(" ")
        if ": " in value or value.endswith(":"):
            self.fail("a plain value cannot hold ': '; put it in quotes", number)
        return Node("scalar", None if value in NULLS else value, number)

    def end_of_value(self, text, end, number):
        rest = text[end:].lstrip(" ")
        if rest and not (rest.startswith("#") and end < len(text) and text[end] == " "):
            self.fail(f"unexpected text after the value: {rest!r}", number)

    def quoted(self, text, i, number):
        quote = text[i]
        out = []
        j = i + 1
        while j < len(text):
            c = text[j]
            if quote == "'" and c == "'":
                if j + 1 < len(text) and text[j + 1] == "'":
                    out.append("'")
                    j += 2
                    continue
                return "".join(out), j + 1
            if quote == '"' and c == '"':
                return "".join(out), j + 1
            if quote == '"' and c == "\\":
                if j + 1 >= len(text):
                    break
                e = text[j + 1]
                if e in ESCAPES:
                    out.append(ESCAPES[e])
                    j += 2
                    continue
                if e in HEX_ESCAPES:
                    digits = text[j + 2:j + 2 + HEX_ESCAPES[e]]
                    try:
                        if len(digits) != HEX_ESCAPES[e]:
                            raise ValueError
                        out.append(chr(int(digits, 16)))
                    except ValueError:
                        self.fail(f"bad escape '\\{e}{digits}'", number)
                    j += 2 + HEX_ESCAPES[e]
                    continue
                self.fail(f"unknown escape '\\{e}'", number)
            out.append(c)
            j += 1
        self.fail("a quoted value must end on its own line", number)

    def flow(self, text, i, number):
        """Parses "[...]" or "{...}" from text[i]; answers the node and the index after it."""
        opener = text[i]
        closer = "]" if opener == "[" else "}"
        items = []
        pairs = []
        keys = set()
        j = self.skip_spaces(text, i + 1)
        while True:
            if j >= len(text):
                self.fail(f"'{opener}' is not closed on its line", number)
            if text[j] == closer:
                break
            if opener == "[":
                node, j = self.flow_value(text, j, number, in_key=False)
                items.append(node)
            else:
                key_node, j = self.flow_value(text, j, number, in_key=True)
                if key_node.kind != "scalar" or key_node.value is None:
                    self.fail("a key must be a text", number)
                j = self.skip_spaces(text, j)
                if j < len(text) and text[j] == ":":
                    value, j = self.flow_value(text, self.skip_spaces(text, j + 1), number,
                                               in_key=False)
                else:
                    value = Node("scalar", None, number)
                if key_node.value in keys:
                    self.fail(f"'{key_node.value}' is given twice", number)
                keys.add(key_node.value)
                pairs.append((key_node.value, number, value))
            j = self.skip_spaces(text, j)
            if j < len(text) and text[j] == ",":
                j = self.skip_spaces(text, j + 1)
            elif j < len(text) and text[j] != closer:
                self.fail(f"expected ',' or '{closer}' in '{opener}...{closer}'", number)
        if opener == "[":
            return Node("seq", items, number), j + 1
        return Node("map", pairs, number), j + 1

    def flow_value(self, text, j, number, in_key):
        j = self.skip_spaces(text, j)
        if j >= len(text):
            self.fail("a list or mapping is not closed on its line", number)
        c = text[j]
        if c in "[{":
            return self.flow(text, j, number)
        if c in "\"'":
            value, end = self.quoted(text, j, number)
            return Node("scalar", value, number), end
        if c in UNSUPPORTED_START:
            self.fail(UNSUPPORTED_START[c], number)
        k = j
        while k < len(text):
            ch = text[k]
            if ch in ",[]{}":
                break
            if ch == "#" and text[k - 1] == " ":
                break
            if ch == ":" and (k + 1 == len(text) or text[k + 1] in " ,]}"):
                if in_key:
                    break
                self.fail("a plain value cannot hold ': '; put it in quotes", number)
            k += 1
        value = text[j:k].rstrip(" ")
        return Node("scalar", None if value in NULLS else value, number), k

    @staticmethod
    def skip_spaces(text, j):
        while j < len(text) and text[j] == " ":
            j += 1
        return j


def _is_item(content):
    return content == "-" or content.startswith("- ")
