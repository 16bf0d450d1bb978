// Counts the fields of an aggregate at compile time, so that every parameter record can assert
// that it holds exactly the words its tool reads, in a 64-bit build where pointers make the
// byte size differ from the 32-bit word count.
#pragma once

#include <cstddef>

namespace field_count_detail {
struct AnyField {
    template <typename T>
    constexpr operator T() const;  // declared only: used in unevaluated brace-initialisation
};
}  // namespace field_count_detail

template <typename T, typename... Fields>
consteval std::size_t field_count()
{
    using field_count_detail::AnyField;
    if constexpr (requires { T{Fields{}..., AnyField{}}; })
        return field_count<T, Fields..., AnyField>();
    else
        return sizeof...(Fields);
}
