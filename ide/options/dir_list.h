// Directory lists as the project and the options keep them: one text, the folders separated by
// ";". The Directories page shows them as rows, one folder a row, and joins them back.
#pragma once

#include <string>
#include <vector>

// The rows of a list text: the pieces between the semicolons in order, a piece that equals an
// earlier one (exactly: "/a" and "/A" are two folders) left out. An empty text gives no row, an
// empty piece between two semicolons an empty row, and an empty last piece none.
std::vector<std::string> split_dir_list(const std::string& text);

// The rows appended to `rows`, leaving out those it already holds.
void add_dir_rows(std::vector<std::string>& rows, const std::string& text);

// The rows in order, separated by ";"; no rows give an empty text.
std::string join_dir_list(const std::vector<std::string>& rows);
