// Writing and reading the project file's head and handing its body to the project.
#include "prx_file.h"

#include <algorithm>
#include <fstream>

namespace {

void append_field(std::vector<std::uint8_t>& out, std::string_view text, std::size_t size)
{
    out.insert(out.end(), text.begin(), text.end());
    out.resize(out.size() + size - text.size(), 0);   // the NUL, and zeros to the field's end
}

std::vector<std::uint8_t> read_head(const std::string& path, std::size_t size)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> head(size);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(size));
    head.resize(in ? size : static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return head;
}

}  // namespace

int CompareProjectTitle(std::string_view title_field)
{
    const std::string_view title = title_field.substr(0, title_field.find('\0'));
    return title == PRX_TITLE ? 0 : 1;
}

int DetectProjectFormat(const std::string& path)
{
    const std::vector<std::uint8_t> head = read_head(path, PRX_MAGIC.size());
    // Byte 0 is the length of "212" in the previous format; it is not examined.
    if (head.size() >= 4 && head[1] == '2' && head[2] == '1' && head[3] == '2')
        return kPreviousProjectFormat;
    if (head.size() == PRX_MAGIC.size() && std::equal(head.begin(), head.end(), PRX_MAGIC.begin()))
        return kCurrentProjectFormat;
    return kUnknownProjectFormat;
}

std::vector<std::uint8_t> StoreProjectFile(CPrjInfo& project)
{
    std::vector<std::uint8_t> file;
    append_field(file, PRX_MAGIC, kPrxMagicSize);
    append_field(file, PRX_TITLE, kPrxTitleSize);
    append_field(file, PRX_WARNING, kPrxWarningSize);
    CArchive ar;
    project.Serialize(ar, PrxLayout::Current);
    const std::vector<std::uint8_t>& body = ar.GetStoredBytes();
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

void LoadProjectFile(std::span<const std::uint8_t> file, CPrjInfo& project)
{
    // A cut head is a damaged file like a cut body, not an empty project.
    if (file.size() < kPrxHeaderSize)
        throw CArchiveException("the project file ends inside its head");
    // The magic is not examined here, and the warning's content does not matter.
    const auto title = file.subspan(kPrxMagicSize, kPrxTitleSize);
    const std::string_view title_text(reinterpret_cast<const char*>(title.data()), title.size());
    const PrxLayout layout =
        CompareProjectTitle(title_text) == 0 ? PrxLayout::Current : PrxLayout::Older;
    CArchive ar(file.subspan(kPrxHeaderSize));
    project.Serialize(ar, layout);
}
