// The search flags: one word shared by the editor's searches, its dialogs and Find in Files.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t kFindMatchCase = 0x001;
inline constexpr std::uint32_t kFindWholeWord = 0x002;
inline constexpr std::uint32_t kFindDirectionUp = 0x010;
inline constexpr std::uint32_t kFindAnyChar = 0x020;        // the text is a set of characters
inline constexpr std::uint32_t kFindRegExp = 0x200;
inline constexpr std::uint32_t kFindAllOpenDocs = 0x400;
inline constexpr std::uint32_t kFindSubfolders = 0x800;
