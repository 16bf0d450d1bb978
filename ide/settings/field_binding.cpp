// How a field's value moves between the set and its control, by the kind of the control.
#include "field_binding.h"

#include "defines_text.h"
#include "hex_address.h"
#include "length_check.h"
#include "linker_texts.h"
#include "segment_name.h"
#include "spin_position.h"

namespace {

// Converts between the typed fields of an option set and the int or string that a control shows.
// The type held by the field's variant picks the branch first, then place.kind picks the format.
// Reading goes through shown_value, for stored and default values alike, which is why a writable
// reference is made const here. Writing goes through store_shown_value, which reports bad text to
// the prompt: a length or list then keeps its old value, while an address or segment name falls
// back to that of the fresh set.
ConstFieldRef as_const(FieldRef field)
{
    return std::visit([](auto* value) -> ConstFieldRef { return value; }, field);
}

// The alternative chosen here, an int or a string, is the one store_number later asks for by kind.
// Changing one side alone would make std::get throw.
ShownValue shown_number(const FieldPlace& place, std::uint32_t value)
{
    switch (place.kind) {
    case FieldControl::Spin:
        return spin_position(value);
    case FieldControl::Length:
        return std::to_string(value);
    case FieldControl::Address:
        return FormatHexAddress(value);
    default:
        return int(value);   // a flag or a choice: its word as it stands
    }
}

// Works for each number type a field can have and converts to that type at the end. Lengths and
// addresses arrive as text and return early; the rest arrive as an int.
void store_number(const BoundField& field, const ShownValue& shown, auto& value,
                  UserPrompt& prompt)
{
    using Value = std::remove_reference_t<decltype(value)>;
    const FieldPlace& place = field.place;
    if (place.kind == FieldControl::Length) {
        if (const auto length = length_in_range(std::get<std::string>(shown), place.maximum))
            value = Value(*length);
        else
            prompt.Show(length_range_message(place.maximum), PromptIcon::Exclamation,
                        PromptButtons::Ok);
        return;
    }
    if (place.kind == FieldControl::Address) {
        std::string text = std::get<std::string>(shown);
        if (IsValidHexAddress(text)) {
            value = Value(hex_address_value(text));
            return;
        }
        // Quotes the text from shown, not the working copy that went through the check.
        prompt.Show("Invalid address: " + std::get<std::string>(shown), PromptIcon::Exclamation,
                    PromptButtons::Ok);
        value = *std::get<const Value*>(field.fresh);   // the start-up maximum of the space
        return;
    }
    const int number = std::get<int>(shown);
    // A negative number means "nothing chosen" only for a radio group or a list; for these the
    // stored value stays.
    const bool no_choice = place.kind == FieldControl::Radio || place.kind == FieldControl::List;
    if (!(no_choice && number < 0))
        value = Value(number);
}

void store_text(const BoundField& field, const std::string& shown, std::string& value,
                UserPrompt& prompt)
{
    switch (field.place.kind) {
    case FieldControl::Macros:
        value = defines_for_set(shown);
        return;
    case FieldControl::SegmentName:
        if (IsValidSegmentName(shown)) {
            value = shown;
            return;
        }
        prompt.Show(kInvalidSegmentNameMessage + shown, PromptIcon::Exclamation,
                    PromptButtons::Ok);
        // The rejected name is not kept, and neither is the old one: the field takes the fresh
        // set's name.
        value = *std::get<const std::string*>(field.fresh);
        return;
    default:
        value = shown;
    }
}

// An empty text empties the list; another replaces it when it passes its check, which
// reports it otherwise.
template <class List>
void store_list_text(const std::string& text, List& list, UserPrompt& prompt)
{
    if (text.empty()) {
        list.RemoveAll();
        return;
    }
    // Parsed into a separate list, so a rejected text leaves the stored one untouched.
    const List parsed(text);
    if (parsed.ValidateText(text, prompt))
        list = parsed;
}

}  // namespace

ShownValue shown_value(const FieldPlace& place, ConstFieldRef field)
{
    return std::visit(
        [&](const auto* value) -> ShownValue {
            using Value = std::remove_cv_t<std::remove_pointer_t<decltype(value)>>;
            // Only macro definitions need their line ends changed; other strings are shown as
            // stored.
            if constexpr (std::is_same_v<Value, std::string>)
                return place.kind == FieldControl::Macros ? defines_for_edit(*value) : *value;
            else if constexpr (is_number_field_v<Value>)
                return shown_number(place, std::uint32_t(*value));
            else if constexpr (std::is_same_v<Value, CSegAddrList>)
                return FormatSegAddrList(*value);
            else if constexpr (std::is_same_v<Value, CAttrList>)
                return FormatAttrList(*value);
            else
                return std::string();   // the maps have dialogs of their own
        },
        field);
}

ShownValue stored_shown_value(const BoundField& field)
{
    return shown_value(field.place, as_const(field.stored));
}

// An empty result tells the caller to leave the control as typed. Otherwise the value comes from
// the stored field or from the fresh set, in the same format as when loading.
std::optional<ShownValue> default_shown_value(const BoundField& field)
{
    switch (field.place.on_default) {
    case OnDefault::Typed:
        return std::nullopt;
    case OnDefault::Stored:
        return stored_shown_value(field);
    case OnDefault::NewSet:
        break;
    }
    return shown_value(field.place, field.fresh);
}

// Writes straight through the pointer in field.stored. The text or number in shown must be of the
// alternative that shown_value gives for the same field.
void store_shown_value(const BoundField& field, const ShownValue& shown, UserPrompt& prompt)
{
    std::visit(
        [&](auto* value) {
            using Value = std::remove_pointer_t<decltype(value)>;
            // A type without a branch here is left unwritten, so the empty text that shown_value
            // gives for the maps cannot wipe them.
            if constexpr (std::is_same_v<Value, std::string>)
                store_text(field, std::get<std::string>(shown), *value, prompt);
            else if constexpr (is_number_field_v<Value>)
                store_number(field, shown, *value, prompt);
            else if constexpr (std::is_same_v<Value, CSegAddrList> ||
                               std::is_same_v<Value, CAttrList>)
                store_list_text(std::get<std::string>(shown), *value, prompt);
        },
        field.stored);
}
