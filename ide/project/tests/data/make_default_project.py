#!/usr/bin/env python3
# Writes default_project.prx: a new project with no files, every option at its default, the
# include path /x/Include and the library path /x/Lib. The bytes are spelled out here field by
# field, apart from the C++ tables, so the test compares the writer against an independent list.
import struct

def dword(v): return struct.pack('<I', v)
def text(s): return bytes([len(s)]) + s.encode()   # every text here is shorter than 255
def field(s, size): return s.encode() + bytes(size - len(s))

assembler = [dword(0), dword(1), dword(1), dword(1), dword(2), dword(0),   # NopElimination..Chip
             text(''),                                                      # Defines
             dword(1), dword(0), dword(0), dword(0), dword(0),             # MacroPreprocessor..SourceOptionsPriority
             dword(1), dword(1), dword(1), dword(1), text(''),             # AutoDependency..ObjectFile
             text('?CODE'), text('?DATA'), text('?BDATA'), text('?DDATA'), text('?XDATA'),
             text('?BIT'), text('?BSS'), text('?FARCODE'), text('?FARDATA'), text('?TEXT'),
             text(''),                                                      # ModuleName
             dword(0), dword(1), dword(0), dword(1), dword(60), dword(80), dword(1),  # ListXref..ListSymbols
             text('')]                                                      # ListTitle
compiler = [dword(0), dword(0), dword(1), dword(0), dword(0), dword(1), dword(0), dword(25), dword(100),
            text(''),                                                       # Defines
            dword(1), dword(0), dword(1), dword(0), dword(2), dword(0), dword(0), dword(0),
            dword(0), dword(0), dword(1), dword(0), dword(0), dword(0), dword(256), dword(1),
            dword(0), dword(0), dword(0), dword(1),                         # StrArgsInCode..Underscores
            dword(1), dword(0), dword(0), dword(0), dword(0),               # BasicOpt..Peephole
            dword(1), dword(1), text(''), dword(1), dword(1),               # AutoDependency..LineDebugInfo
            text('?BDATA'), text('?BIT'), text('?BSS'), text('?CODE'), text('?DATA'), text('?DDATA'),
            text('?FARCODE'), text('?FARDATA'), text(''), text('?TEXT'), text('?XDATA')]
librarian = [dword(1), dword(0), dword(0), dword(0), dword(1)]
linker = [dword(0), dword(1), dword(0xFFFFFF), dword(0),                    # BestFit..CODE map
          dword(0xFFFFFF), dword(0), dword(0x3FF), dword(0), dword(0), dword(0xFFFF),
          dword(0), dword(0), dword(0), dword(0), dword(0),                 # attribute and segment lists
          dword(1), dword(1), dword(0), text(''), dword(1), dword(1), dword(1),
          dword(1), dword(1), dword(1), dword(1), dword(1), dword(60), dword(80), dword(0)]
make = [dword(1), dword(0), dword(1)]
directories = [text('/x/Include'), text('/x/Lib'), text(''), text('')]

head = field('KRXA 300', 9) + field('Korvantis XA Project File, Format Version 3.01', 47) + \
       field("!!!!!!!!!!!!!DON'T EDIT THIS FILE!!!!!!!!!!!!!", 47)
lists = dword(0) + bytes(8)          # no file records; four empty arrays
body = lists + b''.join(assembler + compiler + librarian + linker + make + directories)
open('default_project.prx', 'wb').write(head + body)
