#include "platform/widgets/clean_input.h"

#include "platform/text.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

namespace vlt::widgets {

namespace {

class ControlsOut : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        const QString clean = text::withoutControls(input);
        if (clean.size() != input.size()) {
            pos -= int(input.left(pos).size() - text::withoutControls(input.left(pos)).size());
            input = clean;
        }
        return Acceptable;
    }
};

// After the change is done (never inside it), the memo loses its controls; its paragraph
// ends are its line breaks and stay.
void cleanMemo(QPlainTextEdit* memo)
{
    QTextDocument* doc = memo->document();
    const QString all = doc->toPlainText();
    if (text::withoutControls(all, true).size() == all.size())
        return;
    for (int i = doc->characterCount() - 2; i >= 0; --i) {
        const QChar c = doc->characterAt(i);
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            continue;
        if (text::withoutControls(QString(c)).isEmpty()) {
            QTextCursor cur(doc);
            cur.setPosition(i);
            cur.setPosition(i + 1, QTextCursor::KeepAnchor);
            cur.removeSelectedText();
        }
    }
}

class Watcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish)
            cleanInput(watched);
        return false;
    }
};

} // namespace

void cleanInput(QObject* widget)
{
    if (auto* e = qobject_cast<QLineEdit*>(widget)) {
        if (!e->validator()) {
            e->setValidator(new ControlsOut(e));
            const QString clean = text::withoutControls(e->text());
            if (clean != e->text())
                e->setText(clean);
        }
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(widget)) {
        if (m->property("vltCleanInput").toBool())
            return;
        m->setProperty("vltCleanInput", true);
        QPointer<QPlainTextEdit> guard(m);
        // Queued: the document must not change inside its own change signal.
        QObject::connect(m->document(), &QTextDocument::contentsChange, m,
                         [guard](int, int, int added) {
                             if (guard && added > 0)
                                 cleanMemo(guard);
                         },
                         Qt::QueuedConnection);
    }
}

void cleanInputEverywhere()
{
    static Watcher* watcher = nullptr;
    if (watcher || !qApp)
        return;
    watcher = new Watcher(qApp);
    qApp->installEventFilter(watcher);
}

} // namespace vlt::widgets
