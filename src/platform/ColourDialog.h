#pragma once
// The colour dialog: it starts at a colour and answers with the colour chosen, or nothing when
// the user cancelled. Colours are 0x00BBGGRR values (red in the lowest byte), as the option
// files store them. The widget side installs a responder that shows a real dialog; tests
// install one that answers from a script.
#include <QtGlobal>
#include <functional>
#include <optional>

namespace platform {

using ColourDialogResponder = std::function<std::optional<quint32>(quint32 initial)>;

// Installs the responder; returns the previous one so a test can put it back.
ColourDialogResponder setColourDialogResponder(ColourDialogResponder responder);

// Runs the dialog. Without a responder (no window side) the dialog is a fault, written to the
// error output, and counts as cancelled.
std::optional<quint32> runColourDialog(quint32 initial);

}  // namespace platform
