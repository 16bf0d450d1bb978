// The project's list of file records and its closing.
#include "prj_info.h"

void CPrjInfo::AppendFile(const CFileInfo& record)
{
    CFileInfo copy;
    copy.AssignFrom(record, GetDirs());
    Files.push_back(std::move(copy));
}

void CPrjInfo::RemoveAll()
{
    Files.clear();
    Docs.clear();
    Libraries.clear();
    Objects.clear();
    Headers.clear();
    FileName.clear();
    Path.clear();
    HexFile.clear();
    AbsFile.clear();
    MapFile.clear();
    Dir.clear();
    OutputDir.clear();
}
