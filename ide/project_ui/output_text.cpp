/*
 * Joins list lines into CRLF text, writes such text to disk, and decides and words what a double
 * click leaves unopened.
 */
#include "output_text.h"

#include <cstdio>
#include <memory>

#include "project_paths.h"

std::string lines_with_crlf(const std::vector<std::string>& lines)
{
    // No lines give an empty string, while {"a", ""} gives "a\r\n\r\n".
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

bool write_text_file(const std::string& path, const std::string& text)
{
    // Binary mode keeps each "\r\n" as it is; text mode on Windows would write "\r\r\n".
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                         std::fclose);
    if (!file)
        return false;
    // An empty text counts as written, 0 of 0 bytes.
    const bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
    // The close flushes what is buffered, and may be where a full disk shows.
    return std::fclose(file.release()) == 0 && written;
}

std::string missing_target_message(const std::string& path)
{
    return "The file " + path + " that this message names is no longer there.";
}

bool is_binary_target(std::string_view path)
{
    for (std::string_view ext : {".obj", ".abs", ".hex", ".opt", ".lib", ".aof"})
        if (has_extension(path, ext))
            return true;
    return false;
}
