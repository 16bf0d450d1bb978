// The Find in Files dialog's logic without the window: its fields, the three histories, the
// profile values of the section "FindInFiles", and what the command passes to the search.
#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

#include "profile.h"

struct FindInFilesFields {
    bool regular_expression = false;
    bool look_in_subfolders = true;
    bool match_case = false;
    bool whole_word = false;
    QString folder;
    QString find_text;
    QString masks;
    bool output_to_pane_2 = false;   // not kept
};

// The dialog's histories, newest first; they live as long as the IDE.
struct FindInFilesHistories {
    QStringList find_texts;
    QStringList folders;
    QStringList masks;

    // The masks history starts with the usual source kinds when it is empty.
    void FillDefaultMasks();
};

// Moves a non-empty text to the front of the history, removing an equal entry first.
void TakeHistory(QStringList& history, const QString& text);

// The four kept options, read when the dialog opens and written when it closes with Find.
void load_find_in_files_options(Profile& profile, FindInFilesFields& fields);
void save_find_in_files_options(Profile& profile, const FindInFilesFields& fields);

// Find is enabled with a find text and a folder.
bool can_find_in_files(const FindInFilesFields& fields);

// The search flags of the fields.
std::uint32_t find_in_files_flags(const FindInFilesFields& fields);

// The folder the dialog starts with: the project's folder, else the installation folder.
QString start_folder(const QString& project_dir, const QString& install_dir);

// The output bar's tab the results go to.
inline constexpr int kFindInFilesTab1 = 2;
inline constexpr int kFindInFilesTab2 = 3;
