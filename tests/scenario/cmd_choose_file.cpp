// choose-file PATH|cancel: the answer of the next file chooser the program opens (a path of
// the program folder with {prog}, or "cancel"), given before the action that opens it. Other
// boxes keep going to the runner's script; a file chooser with no answer given goes there too.
#include "scenario/runner.h"

#include "platform/dialogs.h"

namespace {

class FileAnswers : public vlt::dlg::Backend {
public:
    vlt::dlg::Backend* inner = nullptr;
    QStringList answers;

    void show(vlt::dlg::Kind kind, const QString& text) override { inner->show(kind, text); }
    bool ask(vlt::dlg::Kind kind, const QString& text) override { return inner->ask(kind, text); }
    QString choose(vlt::dlg::Kind kind, const QString& caption, const QString& start, const QString& filter) override
    {
        if ((kind == vlt::dlg::Kind::OpenFile || kind == vlt::dlg::Kind::SaveFile) && !answers.isEmpty())
            return answers.takeFirst();
        return inner->choose(kind, caption, start, filter);
    }
};

const vltscn::Command chooseFile("choose-file", [](vltscn::Runner& r, const vltscn::Line& l) {
    static FileAnswers answers;
    if (vlt::dlg::backend() != &answers) {
        answers.inner = vlt::dlg::backend();
        vlt::dlg::setBackend(&answers);
    }
    if (l.rest.trimmed().isEmpty())
        r.fail(l, QStringLiteral("choose-file takes PATH or cancel"));
    answers.answers << (l.rest.trimmed() == QLatin1String("cancel") ? QString() : r.expand(l.rest.trimmed()));
});

} // namespace
