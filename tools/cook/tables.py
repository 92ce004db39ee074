"""Wide tables: records with named fields in, the game's comma-separated rows out.

A table is a YAML list of records that name only the cells that matter. Its column list (one file
under tables/columns/ for each kind of table) gives every column in runtime order, whether the file
starts with a header line, and the text of a cell that a record leaves out. The game splits rows at
every comma and line break without quoting, so a cell may hold neither.
"""

import difflib
import fnmatch

import mini_yaml
from errors import CookError

COLUMN_LIST_KEYS = ("columns", "header", "defaults", "tables")


class ColumnList:
    def __init__(self, name, display, columns, header, defaults, patterns):
        self.name = name
        self.display = display
        self.columns = columns
        self.header = header
        self.defaults = defaults
        self.patterns = patterns

    def matches(self, table_name):
        return table_name == self.name or any(fnmatch.fnmatchcase(table_name, p)
                                              for p in self.patterns)


def load_column_list(name, display, text):
    """Reads tables/columns/<name>.yaml."""
    root = mini_yaml.parse(text, display)
    if root is None or root.kind != "map":
        raise CookError(display, "a column list is a mapping with 'columns:'", 1)
    for key, line, _ in root.value:
        if key not in COLUMN_LIST_KEYS:
            raise CookError(display, f"unknown key '{key}' (known: {', '.join(COLUMN_LIST_KEYS)})",
                            line)
    node = root.get("columns")
    if node is None or node.kind != "seq" or not node.value:
        raise CookError(display, "'columns:' must list the column names in order", root.line)
    columns = []
    for item in node.value:
        if item.kind != "scalar" or not item.value:
            raise CookError(display, "a column name is one text", item.line)
        _check_cell(item.value, display, item.line, "a column name")
        if item.value in columns:
            raise CookError(display, f"column '{item.value}' is listed twice", item.line)
        columns.append(item.value)

    header = False
    node = root.get("header")
    if node is not None:
        if node.kind != "scalar" or node.value not in ("true", "false"):
            raise CookError(display, "'header:' is true or false", node.line)
        header = node.value == "true"

    defaults = {}
    node = root.get("defaults")
    if node is not None and node.value is not None:
        if node.kind != "map":
            raise CookError(display, "'defaults:' maps column names to cell texts", node.line)
        for key, line, value in node.value:
            if key not in columns:
                raise CookError(display, f"default for unknown column '{key}'", line)
            if value.kind != "scalar":
                raise CookError(display, "a default is one cell text", line)
            text = value.value or ""
            _check_cell(text, display, line, "a default")
            defaults[key] = text

    patterns = []
    node = root.get("tables")
    if node is not None and node.value is not None:
        if node.kind != "seq":
            raise CookError(display, "'tables:' lists file-name patterns", node.line)
        for item in node.value:
            if item.kind != "scalar" or not item.value:
                raise CookError(display, "a table pattern is one text", item.line)
            patterns.append(item.value)
    return ColumnList(name, display, columns, header, defaults, patterns)


def cook_table(text, display, columns):
    """Answers the runtime text of one table, UTF-8, with a line feed after every row."""
    root = mini_yaml.parse(text, display)
    rows = []
    if columns.header:
        rows.append(",".join(columns.columns))
    if root is None or (root.kind == "scalar" and root.value is None):
        records = []
    elif root.kind == "seq":
        records = root.value
    else:
        raise CookError(display, "a table is a list of records ('- Field: value')", root.line)
    for record in records:
        if record.kind != "map":
            raise CookError(display, "a record is a mapping of field names to cells", record.line)
        cells = {}
        for key, line, node in record.value:
            if key not in columns.columns:
                hint = difflib.get_close_matches(key, columns.columns, n=1)
                also = f"; did you mean '{hint[0]}'?" if hint else ""
                raise CookError(
                    display, f"unknown field '{key}' (not a column of {columns.name}){also}", line)
            if node.kind != "scalar":
                raise CookError(display, f"field '{key}' must be one cell, not a list or mapping",
                                line)
            value = node.value
            if value is None:
                value = columns.defaults.get(key, "")
            _check_cell(value, display, node.line, f"field '{key}'")
            cells[key] = value
        rows.append(",".join(cells.get(c, columns.defaults.get(c, "")) for c in columns.columns))
    return "".join(row + "\n" for row in rows).encode("utf-8")


def _check_cell(value, display, line, what):
    if "," in value:
        raise CookError(display, f"{what} holds an ASCII comma, which splits the cell; "
                        "use the full-width '，'", line)
    if "\n" in value or "\r" in value:
        raise CookError(display, f"{what} holds a line break, which ends the row", line)
