/*
 * Builds the recursive-command warning and cuts one occurrence of a command from a text, either in
 * place or on a copy for an edit's change handler.
 */
#include "generator/CommandGuard.h"

#include "generator/CommandSearch.h"
#include "platform/MessageBox.h"

namespace generator {

QString RecursiveCommandWarning(GuardOwner owner, const QString& shownCommand)
{
    // The two owners differ only by the blank before the comma that ends the first line.
    const QString lineEnd = owner == GuardOwner::MainWindow
                                ? QStringLiteral("\", but it's not allowed in this edit field,")
                                : QStringLiteral("\", but it's not allowed in this edit field ,");
    return QStringLiteral("You've typed \"") + shownCommand + lineEnd
         + QStringLiteral("\rthis entry will create a recursive replacement !\r\r"
                          "This entry is about to be cleared !");
}

bool RemoveRecursiveCommand(GuardOwner owner, QString& text, const QString& command)
{
    if (text.isEmpty())
        return false;
    const qsizetype found = FindCommand(text, command);
    if (found < 0)
        return false;
    platform::MessageBox(RecursiveCommandWarning(owner, command), QStringLiteral("ERROR"),
                         platform::MB_OK);
    // The cut is as long as the key: folding maps one character to one, so a match always has the
    // key's length.
    text.remove(found, command.size());
    return true;
}

std::optional<QString> GuardCommandText(GuardOwner owner, const QString& text,
                                        const QString& command)
{
    // The copy leaves the caller's const text as it is; nullopt tells the edit not to set its text
    // again.
    QString scratch = text;
    if (!RemoveRecursiveCommand(owner, scratch, command))
        return std::nullopt;
    return scratch;
}

}  // namespace generator
