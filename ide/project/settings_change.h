// A change of the options a build reads makes the sources it reads them for out of date. The
// build's up-to-date test looks only at a source's time stamp, so a source compiled for the
// old options would otherwise be linked again as it was: objects of another memory model
// behind the new model's start-up code, a program built without the new definitions. The
// affected records get the time stamp no readable file has, so the next up-to-date test finds
// their sources changed and the next Build compiles them again. The stamp is a time like any
// other, so the project file keeps its format, and a project saved now rebuilds them after
// it is read again too.
#pragma once

#include "common_prj_settings.h"
#include "file_info.h"
#include "loc_file_settings.h"
#include "prj_info.h"

// The project's settings changed from `before` to what `project` holds now (Project Settings,
// the Options sheet's directories). Every source is marked when an option that a compile or an
// assembly reads changed: the compiler and assembler sets (a C source reads the assembler's in
// compile-via-assembler mode, an assembly source the compiler's chip), the include path and the
// source and output directories. The linker, librarian and make sets and the library path are
// read by the link or library step, which every Build runs again anyway.
void MarkSourcesOfChangedSettings(CPrjInfo& project, const CCommonPrjSettings& before);

// A file's own settings changed from `before` to what `file` holds now: the file is marked when
// any of its options differs.
void MarkFileOfChangedSettings(CFileInfo& file, const CLocFileSettings& before);
