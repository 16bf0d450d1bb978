// The project's list of file records and its closing.
#include "prj_info.h"

// Names are derived from Dir and OutputDir as they stand at this call, so both must be set before
// a record is appended, and so before Serialize loads.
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

void CPrjInfo::Serialize(CArchive& ar, PrxLayout layout)
{
    if (ar.IsStoring()) {
        ar.WriteDword(static_cast<std::uint32_t>(Files.size()));
        for (CFileInfo& record : Files)
            record.Serialize(ar);
    } else {
        const std::uint32_t count = ar.ReadDword();
        for (std::uint32_t position = 0; position < count; ++position) {
            CFileInfo record;
            record.Serialize(ar);
            // The number is set before AppendFile, which stores a copy: a later change to this
            // local record would not reach Files.
            record.SetIndex(static_cast<std::int32_t>(position));
            AppendFile(record);
        }
    }
    ar.SerializeStringArray(Headers);
    ar.SerializeStringArray(Objects);
    ar.SerializeStringArray(Libraries);
    // Files are written in the current layout only; the older one is read for old projects.
    if (ar.IsStoring() || layout == PrxLayout::Current) {
        ar.SerializeStringArray(Docs);
        Settings.Serialize(ar, PrxLayout::Current);
    } else {
        // The archive is read in sequence, so the older layout must take the settings before Docs.
        Settings.Serialize(ar, PrxLayout::Older);
        ar.SerializeStringArray(Docs);
    }
    // Lists loaded with backslashes are normalized once in memory: "inc\a.h" becomes "inc/a.h".
    // Storing writes them as they stand.
    if (ar.IsLoading())
        for (std::vector<std::string>* list : {&Headers, &Objects, &Libraries, &Docs})
            for (std::string& path : *list)
                path = with_forward_slashes(path);
}
