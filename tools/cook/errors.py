"""The one kind of failure the cook reports: a message naming the file, and the line when known."""


class CookError(Exception):
    def __init__(self, path, message, line=None):
        super().__init__(message)
        self.path = path
        self.line = line
        self.message = message

    def __str__(self):
        if self.line is None:
            return f"{self.path}: {self.message}"
        return f"{self.path}:{self.line}: {self.message}"
