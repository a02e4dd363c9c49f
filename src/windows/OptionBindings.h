#pragma once
// Which control of a window shows which value of an option group, by the value's key in the
// option file. The option windows list their edits and check boxes in such tables and copy
// values between the controls and a group with the helpers below.
#include <QCheckBox>
#include <QLatin1String>
#include <QLineEdit>
#include <span>

namespace windows {

template <typename Window, typename Group>
struct TextBinding {
    const char* key;
    QLineEdit* Window::*edit;
    QString Group::*field;
};

template <typename Window, typename Group>
struct FlagBinding {
    const char* key;
    QCheckBox* Window::*box;
    bool Group::*field;
};

// The binding of `key` in the table, or null.
template <typename Binding>
const Binding* bindingOf(std::span<const Binding> table, QLatin1String key)
{
    for (const Binding& binding : table) {
        if (key == QLatin1String(binding.key))
            return &binding;
    }
    return nullptr;
}

// Every bound control's value into `into`.
template <typename Window, typename Group>
void fillBound(const Window& window, std::span<const TextBinding<Window, Group>> texts,
               std::span<const FlagBinding<Window, Group>> flags, Group& into)
{
    for (const auto& b : texts)
        into.*b.field = (window.*b.edit)->text();
    for (const auto& b : flags)
        into.*b.field = (window.*b.box)->isChecked();
}

// The flag of `key`, when it is one of the table's, into its box; false for another key.
template <typename Window, typename Group>
bool takeBoundFlag(Window& window, std::span<const FlagBinding<Window, Group>> flags,
                   QLatin1String key, const Group& from)
{
    const auto* b = bindingOf(flags, key);
    if (b)
        (window.*b->box)->setChecked(from.*b->field);
    return b != nullptr;
}

}  // namespace windows
