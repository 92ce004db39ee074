"""Writes the lip sync's vowel data as the object graph the game reads (MS-NRBF, the binary
format of serialised object graphs): a VowelDataSet whose Data is a generic list of VowelData,
each a voice_name and an array of vowel strings. It mirrors the game's own writer for this graph:
the header, the game's library, the root, then every object it refers to, breadth first.
"""

import struct

LIBRARY = "VIRIR, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"
CORE = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"
LIST = "System.Collections.Generic.List`1[[VowelData, " + LIBRARY + "]]"
ROOT_ID, LIBRARY_ID = 1, 2


class _Out:
    def __init__(self):
        self.b = bytearray()
        self.next_id = 3

    def u8(self, v):
        self.b.append(v)

    def i32(self, v):
        self.b += struct.pack("<i", v)

    def string(self, s):
        data = s.encode("utf-8")
        n = len(data)
        while True:
            byte = n & 0x7F
            n >>= 7
            self.u8(byte | 0x80 if n else byte)
            if not n:
                break
        self.b += data

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def object_string(self, s):
        self.u8(6)  # BinaryObjectString
        self.i32(self.new_id())
        self.string(s)


def vowel_data_set(entries):
    """entries: [(voice_name, [vowel, ...]), ...] -> the bytes of one stream."""
    o = _Out()
    o.u8(0)  # header: root id, header id, version 1.0
    for v in (ROOT_ID, -1, 1, 0):
        o.i32(v)
    o.u8(12)  # the game's library
    o.i32(LIBRARY_ID)
    o.string(LIBRARY)

    # The root: class VowelDataSet { List<VowelData> Data; }
    o.u8(5)
    o.i32(ROOT_ID)
    o.string("VowelDataSet")
    o.i32(1)
    o.string("Data")
    o.u8(3)  # a system class
    o.string(LIST)
    o.i32(LIBRARY_ID)
    list_id = o.new_id()
    o.u8(9)  # a reference to it
    o.i32(list_id)

    # The list: _items, _size, _version.
    o.u8(4)
    o.i32(list_id)
    o.string(LIST)
    o.i32(3)
    for name in ("_items", "_size", "_version"):
        o.string(name)
    o.u8(4)  # _items: an array of the class
    o.u8(0)
    o.u8(0)
    o.string("VowelData[]")
    o.i32(LIBRARY_ID)
    o.u8(8)  # Int32
    o.u8(8)
    items_id = o.new_id()
    o.u8(9)
    o.i32(items_id)
    o.i32(len(entries))
    o.i32(len(entries))

    # The array of entries, each a reference.
    o.u8(7)  # BinaryArray, one dimension
    o.i32(items_id)
    o.u8(0)
    o.i32(1)
    o.i32(len(entries))
    o.u8(4)
    o.string("VowelData")
    o.i32(LIBRARY_ID)
    entry_ids = [o.new_id() for _ in entries]
    for i in entry_ids:
        o.u8(9)
        o.i32(i)

    # Each entry; the class is described with the first and referred back to after.
    vowel_arrays = []
    first = None
    for eid, (name, vowels) in zip(entry_ids, entries):
        if first is None:
            first = eid
            o.u8(5)
            o.i32(eid)
            o.string("VowelData")
            o.i32(2)
            o.string("voice_name")
            o.string("vowels")
            o.u8(1)  # String
            o.u8(6)  # StringArray
            o.i32(LIBRARY_ID)
        else:
            o.u8(1)  # ClassWithId
            o.i32(eid)
            o.i32(first)
        o.object_string(name)
        aid = o.new_id()
        o.u8(9)
        o.i32(aid)
        vowel_arrays.append((aid, vowels))

    for aid, vowels in vowel_arrays:
        o.u8(17)  # ArraySingleString
        o.i32(aid)
        o.i32(len(vowels))
        for v in vowels:
            o.object_string(v)
    o.u8(11)  # end
    return bytes(o.b)
