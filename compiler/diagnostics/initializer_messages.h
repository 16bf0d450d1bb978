// Messages of the initializers.
#pragma once

namespace msg {
// Each number here is the key of a kPlain row in the message table, so a report of it needs no
// arguments to get its full text.
inline constexpr int kPartiallyBracketed = 15;        // warning
inline constexpr int kBraceExpected = 117;
inline constexpr int kTooManyInitializations = 203;
inline constexpr int kInitStringTooLong = 204;
inline constexpr int kInitBracketing = 205;
inline constexpr int kTooManyInitializers = 209;
inline constexpr int kInitExpression = 210;
inline constexpr int kIllegalStringInit = 211;
inline constexpr int kIllegalInit = 212;
}  // namespace msg
