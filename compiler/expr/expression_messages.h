// Message numbers of the expression builders.
#pragma once

namespace msg {
inline constexpr int kStringConstantTooLong = 311;
inline constexpr int kConstantIsLong = 548;
inline constexpr int kExpressionInternal = 608;
}  // namespace msg
