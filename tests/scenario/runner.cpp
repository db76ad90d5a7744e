#include "scenario/runner.h"

#include "platform/busy.h"
#include "platform/clock.h"
#include "platform/ini.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_lookup_combo.h"
#include "platform/widgets/radio_group.h"
#include "app/activation.h"
#include "calc/form1.h"
#include "shell/program.h"
#include "app/windows.h"
#include "support/user_input.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFocusEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTabBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QFileInfo>
#include <QUuid>
#include <cstdio>
#include <optional>
#include <cstdlib>

namespace vltscn {

namespace {

struct Extension {
    CommandBody body;
    bool setup = false;
};

QHash<QString, Extension>& extensions()
{
    static QHash<QString, Extension> commands;
    return commands;
}

QList<LineCheckBody>& lineChecks()
{
    static QList<LineCheckBody> checks;
    return checks;
}

const QStringList kBoxCommands = {QStringLiteral("answer"), QStringLiteral("expect-message"),
                                  QStringLiteral("folder"), QStringLiteral("file")};

// How long a line waits for the background work of the line before it.
constexpr int kBackgroundLimitMs = 30000;
const QStringList kSetupCommands = {QStringLiteral("today"), QStringLiteral("now"),
                                    QStringLiteral("sql"), QStringLiteral("setting"),
                                    QStringLiteral("delete"), QStringLiteral("write"),
                                    QStringLiteral("program-folder")};

void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString rel = QDir(from).relativeFilePath(src);
        const QFileInfo fi(src);
        if (fi.isDir())
            QDir().mkpath(to + QLatin1Char('/') + rel);
        else if (rel == QLatin1String("VLT") || rel == QLatin1String("Rnw"))
            continue; // the programs themselves stay where they were built
        else
            QFile::copy(src, to + QLatin1Char('/') + rel);
    }
}

} // namespace

Runner::Runner(const QString& file) : file_(file) {}

bool Runner::load()
{
    QFile f(file_);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: cannot read\n", qPrintable(file_));
        return false;
    }
    int n = 0;
    const QStringList all = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString raw : all) {
        ++n;
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        const QString trimmed = raw.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        Line l;
        l.number = n;
        const QString body = raw.mid(raw.indexOf(trimmed.at(0)));
        const int sp = body.indexOf(QLatin1Char(' '));
        l.command = sp < 0 ? body : body.left(sp);
        l.rest = sp < 0 ? QString() : body.mid(sp + 1);
        const int sp2 = l.rest.indexOf(QLatin1Char(' '));
        l.name = sp2 < 0 ? l.rest : l.rest.left(sp2);
        l.tail = sp2 < 0 ? QString() : l.rest.mid(sp2 + 1);
        lines_.append(l);
    }
    return true;
}

QString Runner::expand(const QString& text) const
{
    QString t = text;
    t.replace(QLatin1String("\\n"), QLatin1String("\n"));
    t.replace(QLatin1String("{prog}"), folder_);
    return t;
}

Command::Command(const char* name, CommandBody body, bool setup)
{
    extensions().insert(QString::fromLatin1(name), Extension{std::move(body), setup});
}

LineCheck::LineCheck(LineCheckBody body)
{
    lineChecks().append(std::move(body));
}

void Runner::failNow(const QString& why)
{
    const int ln = current_ >= 0 && current_ < lines_.size() ? lines_[current_].number : 0;
    std::fprintf(stderr, "%s:%d: %s\n", qPrintable(file_), ln, qPrintable(why));
    std::fflush(stderr);
    std::fflush(stdout);
    std::_Exit(1);
}

void Runner::fail(const Line& l, const QString& why)
{
    std::fprintf(stderr, "%s:%d: %s %s\n  %s\n", qPrintable(file_), l.number, qPrintable(l.command),
                 qPrintable(l.rest), qPrintable(why));
    std::fflush(stderr);
    std::fflush(stdout);
    std::_Exit(1);
}

void Runner::ensureFolder()
{
    if (!folder_.isEmpty())
        return;
    tmp_ = std::make_unique<QTemporaryDir>();
    folder_ = QDir(tmp_->path()).absolutePath() + QLatin1Char('/');
    const QString source = sourceFolder_.isEmpty() ? QStringLiteral(VLT_PROGRAM_DIR) : sourceFolder_;
    copyTree(source, folder_);
    if (sourceFolder_.isEmpty()) {
        // A fresh database, never the one someone worked in.
        QFile::remove(folder_ + QStringLiteral("base.db"));
        QFile::copy(QStringLiteral(VLT_SEED_DB), folder_ + QStringLiteral("base.db"));
        QFile(folder_ + QStringLiteral("base.db")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        QSettings ini(folder_ + QStringLiteral("db.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("base/path"), folder_ + QStringLiteral("base.db"));
        ini.sync();
        // The greeting is modal; a scenario that wants it switches it on with sql.
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(folder_ + QStringLiteral("base.db"));
            if (db.open()) {
                QSqlQuery(db).exec(QStringLiteral("UPDATE Nastroyki SET Fz=0"));
                // So is the reminder of contracts not yet exported; a scenario that wants it
                // puts VidDS.DV back with sql.
                QSqlQuery(db).exec(QStringLiteral("UPDATE VidDS SET DV=date('now') WHERE Kod IN (1, 4, 8)"));
            }
        }
        QSqlDatabase::removeDatabase(name);
    }
    vlt::program::setProgramFolder(folder_);
}

int Runner::run()
{
    dialogs_.onFailure = [this](const QString& why) { failNow(why); };
    vlt::dlg::setBackend(&dialogs_);
    vlt::shell::setBackend(&shell_);
    QTimer::singleShot(0, this, &Runner::step);
    for (;;) {
        QApplication::exec();
        if (finished_)
            break;
        // The program ended its own loop (exit question answered OK, terminate): the scenario
        // goes on to check that, in a loop of its own.
        QTimer::singleShot(0, this, &Runner::step);
    }
    return exitCode_;
}

void Runner::step()
{
    // Program code that processes events inside an action must not run the next line; a modal
    // window opened by the action does, since the user acts on it next.
    if (busy_) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == modalAtAction_) {
            QTimer::singleShot(5, this, &Runner::step);
            return;
        }
    }
    if (waitingForWork()) {
        QTimer::singleShot(5, this, &Runner::step);
        return;
    }
    if (next_ >= lines_.size()) {
        for (const LineCheckBody& check : lineChecks())
            check(*this, nullptr);
        if (dialogs_.pending() > 0)
            failNow(QStringLiteral("expected box never came: ") + dialogs_.pendingDescriptions().join(QStringLiteral("; ")));
        finished_ = true;
        std::printf("%s: passed (%d lines)\n", qPrintable(file_), int(lines_.size()));
        std::fflush(stdout);
        std::_Exit(0);
    }
    current_ = next_++;
    const Line l = lines_[current_];
    if (kBoxCommands.contains(l.command)) {
        fail(l, QStringLiteral("a box line must follow an action"));
    }
    checkBoxesDone(l);
    for (const LineCheckBody& check : lineChecks())
        check(*this, &l);
    queueBoxes();
    QTimer::singleShot(0, this, &Runner::step);
    const bool wasBusy = busy_;
    QWidget* const wasModal = modalAtAction_;
    busy_ = true;
    modalAtAction_ = QApplication::activeModalWidget();
    modalAtLastLine_ = modalAtAction_;
    execute(l);
    QCoreApplication::processEvents();
    busy_ = wasBusy;
    modalAtAction_ = wasModal;
}

bool Runner::waitingForWork()
{
    // Background work the last line started (vlt::busy) ends before the next line runs, unless
    // it brought up a modal window the user answers first, or the time-out passed.
    if (vlt::busy::pending() == 0) {
        workWait_.invalidate();
        return false;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != modalAtLastLine_)
        return false;
    if (!workWait_.isValid())
        workWait_.start();
    if (workWait_.elapsed() < kBackgroundLimitMs)
        return true;
    std::fprintf(stderr, "%s: background work still pending after %d s, going on\n", qPrintable(file_),
                 kBackgroundLimitMs / 1000);
    workWait_.invalidate();
    return false;
}

void Runner::checkBoxesDone(const Line& l)
{
    if (dialogs_.pending() > 0)
        fail(l, QStringLiteral("expected box never came before this line: ")
                    + dialogs_.pendingDescriptions().join(QStringLiteral("; ")));
}

void Runner::queueBoxes()
{
    while (next_ < lines_.size() && kBoxCommands.contains(lines_[next_].command)) {
        const Line& b = lines_[next_++];
        if (b.command == QLatin1String("expect-message")) {
            dialogs_.expectMessage(expand(b.rest));
        } else if (b.command == QLatin1String("folder")) {
            dialogs_.chooseFolder(b.rest == QLatin1String("cancel") ? QString() : expand(b.rest));
        } else if (b.command == QLatin1String("file")) {
            dialogs_.chooseFile(b.rest == QLatin1String("cancel") ? QString() : expand(b.rest));
        } else {
            const QString a = b.name.toLower();
            const QString text = expand(b.tail);
            if (a == QLatin1String("yes") || a == QLatin1String("no"))
                dialogs_.answer(vlt::dlg::Kind::YesNo, a == QLatin1String("yes"), text);
            else if (a == QLatin1String("ok") || a == QLatin1String("cancel"))
                dialogs_.answer(vlt::dlg::Kind::OkCancel, a == QLatin1String("ok"), text);
            else
                fail(b, QStringLiteral("answer takes yes, no, ok or cancel"));
        }
    }
}

namespace {

// A window's own objects: a window parented to this one (a dialog of the main window) is
// searched as a window of its own, a drop-down menu with its items belongs to this one.
QObject* findInWindow(QObject* parent, const QString& name)
{
    const QObjectList& children = parent->children();
    for (QObject* c : children)
        if (c->objectName() == name)
            return c;
    for (QObject* c : children) {
        auto* w = qobject_cast<QWidget*>(c);
        if (w && w->isWindow() && !qobject_cast<QMenu*>(w))
            continue;
        if (QObject* o = findInWindow(c, name))
            return o;
    }
    return nullptr;
}

} // namespace

QObject* Runner::findObject(const QString& name)
{
    // The window the user is in first (a modal one, else the active one), then the main
    // window, then the other shown windows, the hidden ones last: several windows have a
    // ButOK or a DBGrid1, and the user means the one in front of them.
    QList<QWidget*> order;
    auto add = [&order](QWidget* w) {
        if (w && !order.contains(w))
            order << w;
    };
    add(QApplication::activeModalWidget());
    if (QWidget* a = QApplication::activeWindow(); a && a->isVisible())
        add(a);
    add(Form1);
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* w : vlt::windows::all())
        if (w->isVisible())
            add(w);
    for (QWidget* w : tops)
        if (w->isVisible())
            add(w);
    for (QWidget* w : vlt::windows::all())
        add(w);
    for (QWidget* w : tops)
        add(w);
    for (QWidget* w : order) {
        if (w->objectName() == name)
            return w;
        if (QObject* o = findInWindow(w, name))
            return o;
    }
    return nullptr;
}

QString Runner::firstValue(const Line& l, const QString& file, const QString& sql)
{
    QString got;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(folder_ + file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!QFileInfo::exists(folder_ + file))
            fail(l, QStringLiteral("no database file ") + file);
        if (!db.open())
            fail(l, db.lastError().text());
        QSqlQuery q(db);
        if (!q.exec(sql))
            fail(l, q.lastError().text());
        got = q.next() ? q.value(0).toString() : QStringLiteral("(no row)");
    }
    QSqlDatabase::removeDatabase(name);
    return got;
}

QWidget* Runner::find(const QString& name, bool mustExist)
{
    QObject* o = findObject(name);
    auto* w = qobject_cast<QWidget*>(o);
    if (!w && mustExist)
        fail(lines_[current_], o ? QStringLiteral("%1 is not a control").arg(name)
                                 : QStringLiteral("no control named %1").arg(name));
    return w;
}

QString Runner::shownText(QObject* o) const
{
    if (auto* e = qobject_cast<QLineEdit*>(o))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(o))
        return c->currentText();
    if (auto* dd = qobject_cast<vlt::widgets::DBDateEdit*>(o))
        return dd->isNull() ? QString() : dd->value().toString(QStringLiteral("dd.MM.yyyy"));
    if (auto* d = qobject_cast<QDateTimeEdit*>(o))
        return d->text();
    if (auto* l = qobject_cast<QLabel*>(o))
        return l->text();
    if (auto* rg = qobject_cast<vlt::widgets::RadioGroup*>(o))
        return rg->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o))
        return b->text();
    if (auto* t = qobject_cast<QTextEdit*>(o))
        return t->toPlainText();
    if (auto* t = qobject_cast<QPlainTextEdit*>(o))
        return t->toPlainText();
    if (auto* s = qobject_cast<QSpinBox*>(o))
        return s->text();
    if (auto* a = qobject_cast<QAction*>(o))
        return a->text();
    if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow())
        return w->windowTitle();
    if (auto* tw = qobject_cast<QTabWidget*>(o))
        return tw->tabText(tw->currentIndex());
    const QVariant v = o->property("text");
    if (v.isValid())
        return v.toString();
    if (auto* w = qobject_cast<QWidget*>(o))
        return w->windowTitle();
    return {};
}

void Runner::doSet(QWidget* w, const QString& text)
{
    const Line& l = lines_[current_];
    if (const QString why = vlttest::user::cannotUse(w); !why.isEmpty())
        fail(l, why);
    // Entering and leaving the control run its focus handlers, as when the user tabs in and out.
    QWidget* target = w;
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable())
        target = c->lineEdit();
    auto enter = [w] {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w, &in);
    };
    auto leave = [w] {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &out);
    };
    if (auto* d = qobject_cast<QDateTimeEdit*>(w)) {
        const bool isDate = qobject_cast<QDateEdit*>(w) || d->displayFormat().contains(QLatin1String("yyyy"));
        const QString fmt = isDate ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("hh:mm");
        const bool valid = isDate ? QDate::fromString(text, fmt).isValid() : QTime::fromString(text, fmt).isValid();
        if (!text.isEmpty() && !valid)
            fail(l, QStringLiteral("not %1: %2").arg(fmt, text));
        enter();
        vlttest::user::typeDate(d, text);
        leave();
        return;
    }
    if (auto* e = qobject_cast<QLineEdit*>(target)) {
        if (e->isReadOnly())
            fail(l, QStringLiteral("%1 is read-only").arg(w->objectName()));
        enter();
        e->selectAll();
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            vlttest::user::type(e, text);
        leave();
        return;
    }
    if (auto* t = qobject_cast<QTextEdit*>(w)) {
        enter();
        t->selectAll();
        text.isEmpty() ? QTest::keyClick(t, Qt::Key_Delete) : vlttest::user::type(t, text);
        leave();
        return;
    }
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        enter();
        t->selectAll();
        text.isEmpty() ? QTest::keyClick(t, Qt::Key_Delete) : vlttest::user::type(t, text);
        leave();
        return;
    }
    if (auto* sb = qobject_cast<QSpinBox*>(w)) {
        enter();
        sb->selectAll();
        vlttest::user::type(sb, text);
        leave();
        return;
    }
    fail(l, QStringLiteral("%1 takes no text").arg(w->objectName()));
}


void Runner::doChoose(QWidget* w, const QString& key)
{
    const Line& l = lines_[current_];
    auto* c = qobject_cast<QComboBox*>(w);
    if (!c)
        fail(l, QStringLiteral("%1 is not a look-up").arg(w->objectName()));
    int row = -1;
    if (auto* lk = qobject_cast<vlt::widgets::DBLookupCombo*>(w)) {
        bool isNumber = false;
        const qlonglong n = key.toLongLong(&isNumber);
        row = lk->rowOf(isNumber ? QVariant(n) : QVariant(key));
    } else {
        row = c->findData(key);
    }
    if (row < 0)
        fail(l, QStringLiteral("%1 holds no row with key %2").arg(w->objectName(), key));
    if (const QString why = vlttest::user::pick(c, row); !why.isEmpty())
        fail(l, why);
}

void Runner::doIndex(QWidget* w, int index)
{
    const Line& l = lines_[current_];
    if (const QString why = vlttest::user::cannotUse(w); !why.isEmpty())
        fail(l, why);
    if (auto* tw = qobject_cast<QTabWidget*>(w)) {
        QTabBar* bar = tw->tabBar();
        if (index < 0 || index >= bar->count())
            fail(l, QStringLiteral("no tab %1").arg(index));
        if (!bar->isTabEnabled(index) || !bar->isTabVisible(index))
            fail(l, QStringLiteral("tab %1 cannot be chosen").arg(index));
        // The program's change handler may refuse the page or move on to another one: the
        // click did its part when the page came up, whatever the handlers did after.
        bool asked = false;
        const auto spy = connect(tw, &QTabWidget::currentChanged, this, [&asked, index](int i) {
            if (i == index)
                asked = true;
        });
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        disconnect(spy);
        if (!asked && tw->currentIndex() != index)
            fail(l, QStringLiteral("the tab did not change"));
        return;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (const QString why = vlttest::user::pick(c, index); !why.isEmpty())
            fail(l, why);
        return;
    }
    if (auto* rg = qobject_cast<vlt::widgets::RadioGroup*>(w)) {
        QRadioButton* b = rg->button(index);
        if (!b)
            fail(l, QStringLiteral("%1 has no item %2").arg(w->objectName()).arg(index));
        if (const QString why = vlttest::user::cannotUse(b); !why.isEmpty())
            fail(l, QStringLiteral("item %1: %2").arg(index).arg(why));
        vlttest::user::click(b);
        return;
    }
    if (auto* lw = qobject_cast<QListWidget*>(w)) {
        if (index < 0 || index >= lw->count())
            fail(l, QStringLiteral("no item %1").arg(index));
        QListWidgetItem* item = lw->item(index);
        lw->scrollToItem(item);
        QTest::mouseClick(lw->viewport(), Qt::LeftButton, {}, lw->visualItemRect(item).center());
        return;
    }
    if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
        if (index < 0 || index >= v->model()->rowCount(v->rootIndex()))
            fail(l, QStringLiteral("no row %1").arg(index));
        const QModelIndex mi = v->model()->index(index, 0, v->rootIndex());
        v->scrollTo(mi);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(mi).center());
        return;
    }
    fail(l, QStringLiteral("%1 has no index").arg(w->objectName()));
}

void Runner::doCheck(QWidget* w, bool on)
{
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b || !b->isCheckable())
        fail(lines_[current_], QStringLiteral("%1 is not a check box").arg(w->objectName()));
    if (const QString why = vlttest::user::cannotUse(w); !why.isEmpty())
        fail(lines_[current_], why);
    if (b->isChecked() != on)
        vlttest::user::click(b);
}

void Runner::doClick(QObject* o)
{
    if (auto* a = qobject_cast<QAction*>(o)) {
        if (!a->isEnabled())
            fail(lines_[current_], QStringLiteral("%1 is disabled").arg(o->objectName()));
        if (!a->isVisible())
            fail(lines_[current_], QStringLiteral("%1 is hidden").arg(o->objectName()));
        a->trigger();
        return;
    }
    auto* w = qobject_cast<QWidget*>(o);
    if (!w)
        fail(lines_[current_], QStringLiteral("%1 cannot be clicked").arg(o->objectName()));
    if (!w->isEnabled())
        fail(lines_[current_], QStringLiteral("%1 is disabled").arg(o->objectName()));
    if (!w->isVisible())
        fail(lines_[current_], QStringLiteral("%1 is hidden").arg(o->objectName()));
    vlttest::user::click(w);
}

std::optional<bool> Runner::hasState(QObject* o, const QString& word) const
{
    auto* a = qobject_cast<QAction*>(o);
    auto* w = qobject_cast<QWidget*>(o);
    if (!a && !w)
        return std::nullopt;
    auto* b = qobject_cast<QAbstractButton*>(o);
    auto* e = qobject_cast<QLineEdit*>(o);
    const bool enabled = a ? a->isEnabled() : w->isEnabled();
    const bool visible = a ? a->isVisible() : !w->isHidden();
    const bool checkable = a ? a->isCheckable() : b != nullptr;
    const bool checked = a ? a->isChecked() : b && b->isChecked();
    const bool readOnly = e ? e->isReadOnly() : o->property("readOnly").toBool();
    if (word == QLatin1String("enabled")) return enabled;
    if (word == QLatin1String("disabled")) return !enabled;
    if (word == QLatin1String("visible")) return visible;
    if (word == QLatin1String("hidden")) return !visible;
    if (word == QLatin1String("checked")) return checkable && checked;
    if (word == QLatin1String("unchecked")) return checkable && !checked;
    if (w && word == QLatin1String("readonly")) return readOnly;
    if (w && word == QLatin1String("editable")) return !readOnly;
    return std::nullopt;
}

void Runner::execute(const Line& l)
{
    const QString& c = l.command;
    if (kSetupCommands.contains(c) && c != QLatin1String("now") && c != QLatin1String("today")
        && c != QLatin1String("program-folder"))
        ensureFolder();
    if (const auto ext = extensions().constFind(c); ext != extensions().constEnd()) {
        if (ext->setup)
            ensureFolder();
        ext->body(*this, l);
        return;
    }

    if (c == QLatin1String("program-folder")) {
        if (!folder_.isEmpty())
            fail(l, QStringLiteral("the program folder is chosen before anything uses it"));
        sourceFolder_ = expand(l.rest);
        ensureFolder();
    } else if (c == QLatin1String("today")) {
        const QDate d = QDate::fromString(l.rest.trimmed(), QStringLiteral("yyyy-MM-dd"));
        if (!d.isValid())
            fail(l, QStringLiteral("today takes YYYY-MM-DD"));
        const QTime t = vlt::clk::isFixed() ? vlt::clk::now().time() : QTime(9, 0);
        vlt::clk::fix(QDateTime(d, t));
    } else if (c == QLatin1String("now")) {
        const QTime t = QTime::fromString(l.rest.trimmed(), QStringLiteral("HH:mm:ss"));
        if (!t.isValid())
            fail(l, QStringLiteral("now takes HH:MM:SS"));
        vlt::clk::fix(QDateTime(vlt::clk::today(), t));
    } else if (c == QLatin1String("sql")) {
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(folder_ + QStringLiteral("base.db"));
            if (!db.open())
                fail(l, db.lastError().text());
            QSqlQuery q(db);
            if (!q.exec(expand(l.rest)))
                fail(l, q.lastError().text());
        }
        QSqlDatabase::removeDatabase(name);
    } else if (c == QLatin1String("setting")) {
        // KEY is Section/Key; a later line of the file wins over the shipped one.
        const int slash = l.name.indexOf(QLatin1Char('/'));
        if (slash <= 0)
            fail(l, QStringLiteral("setting takes Section/Key VALUE"));
        QFile f(folder_ + QStringLiteral("settings.ini"));
        if (!f.open(QIODevice::Append))
            fail(l, QStringLiteral("cannot write settings.ini"));
        f.write("\n[" + l.name.left(slash).toUtf8() + "]\n" + l.name.mid(slash + 1).toUtf8() + "="
                + vlt::ini::quoted(expand(l.tail)) + "\n");
    } else if (c == QLatin1String("delete")) {
        QFile::remove(folder_ + l.rest);
    } else if (c == QLatin1String("write")) {
        QFile f(folder_ + l.name);
        QDir().mkpath(QFileInfo(f).absolutePath());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fail(l, QStringLiteral("cannot write ") + l.name);
        f.write(expand(l.tail).toUtf8());
    } else if (c == QLatin1String("start")) {
        ensureFolder();
        if (started_)
            fail(l, QStringLiteral("the program is already started"));
        started_ = true;
        if (!vlt::clk::isFixed())
            vlt::clk::fix(QDateTime::currentDateTime());
        vlt::program::startUp(nullptr, false);
        Form1->show(); // the first showing runs the activation
        Form1->activateWindow();
    } else if (c == QLatin1String("activate")) {
        if (!Form1 || !vlt::activation::current())
            fail(l, QStringLiteral("the program is not started"));
        vlt::activation::current()->request();
    } else if (c == QLatin1String("tab")) {
        auto* tabs = Form1 ? Form1->findChild<QTabWidget*>(QStringLiteral("PageControl1")) : nullptr;
        if (!tabs)
            fail(l, QStringLiteral("the main window has no page control yet"));
        doIndex(tabs, l.rest.toInt());
    } else if (c == QLatin1String("set")) {
        doSet(find(l.name), expand(l.tail));
    } else if (c == QLatin1String("choose")) {
        doChoose(find(l.name), l.tail);
    } else if (c == QLatin1String("index")) {
        bool ok = false;
        const int i = l.tail.toInt(&ok);
        if (!ok)
            fail(l, QStringLiteral("index takes a number"));
        doIndex(find(l.name), i);
    } else if (c == QLatin1String("check")) {
        doCheck(find(l.name), l.tail.trimmed() == QLatin1String("on"));
    } else if (c == QLatin1String("click")) {
        QObject* o = findObject(l.name);
        if (!o)
            fail(l, QStringLiteral("no control named ") + l.name);
        doClick(o);
    } else if (c == QLatin1String("close")) {
        find(l.name)->close();
    } else if (c == QLatin1String("expect")) {
        QObject* o = findObject(l.name);
        if (!o)
            fail(l, QStringLiteral("no control named ") + l.name);
        const QString got = shownText(o);
        if (got != expand(l.tail))
            fail(l, QStringLiteral("expected \"%1\", shown \"%2\"").arg(expand(l.tail), got));
    } else if (c == QLatin1String("expect-state")) {
        QObject* o = findObject(l.name);
        if (!o)
            fail(l, QStringLiteral("no control named ") + l.name);
        for (const QString& word : l.tail.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const std::optional<bool> ok = hasState(o, word);
            if (!ok)
                fail(l, QStringLiteral("%1 has no state %2").arg(l.name, word));
            if (!*ok)
                fail(l, QStringLiteral("%1 is not %2").arg(l.name, word));
        }
    } else if (c == QLatin1String("expect-color")) {
        QWidget* w = find(l.name);
        const QStringList p = l.tail.split(QLatin1Char(','));
        if (p.size() != 3)
            fail(l, QStringLiteral("expect-color takes R,G,B"));
        const QColor want(p[0].trimmed().toInt(), p[1].trimmed().toInt(), p[2].trimmed().toInt());
        const QColor got = w->palette().color(QPalette::Base);
        if (got != want)
            fail(l, QStringLiteral("background is %1,%2,%3").arg(got.red()).arg(got.green()).arg(got.blue()));
    } else if (c == QLatin1String("expect-items")) {
        QWidget* w = find(l.name);
        QStringList items;
        if (auto* cb = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < cb->count(); ++i)
                items << cb->itemText(i);
        } else if (auto* lw = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < lw->count(); ++i)
                items << lw->item(i)->text();
        } else {
            items = w->property("items").toStringList();
        }
        const QString got = items.join(QLatin1Char('|'));
        if (got != expand(l.tail))
            fail(l, QStringLiteral("items are \"%1\"").arg(got));
    } else if (c == QLatin1String("expect-cell")) {
        QWidget* w = find(l.name);
        const QStringList p = l.tail.split(QLatin1Char(' '));
        if (p.size() < 2)
            fail(l, QStringLiteral("expect-cell takes ROW COL TEXT"));
        const int row = p[0].toInt(), col = p[1].toInt();
        const QString want = expand(l.tail.section(QLatin1Char(' '), 2));
        QString got;
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model())
            got = v->model()->index(row, col).data().toString();
        else if (w->metaObject()->invokeMethod(w, "cell", Q_RETURN_ARG(QString, got), Q_ARG(int, col), Q_ARG(int, row))) {
        } else
            fail(l, QStringLiteral("%1 is not a grid").arg(l.name));
        if (got != want)
            fail(l, QStringLiteral("cell holds \"%1\"").arg(got));
    } else if (c == QLatin1String("expect-panel")) {
        QWidget* w = find(l.name);
        const int n = l.tail.section(QLatin1Char(' '), 0, 0).toInt();
        const QString want = expand(l.tail.section(QLatin1Char(' '), 1));
        QString got;
        if (!w->metaObject()->invokeMethod(w, "panelText", Q_RETURN_ARG(QString, got), Q_ARG(int, n)))
            fail(l, QStringLiteral("%1 has no panels").arg(l.name));
        if (got != want)
            fail(l, QStringLiteral("panel %1 shows \"%2\"").arg(n).arg(got));
    } else if (c == QLatin1String("expect-sql")) {
        const int sep = l.rest.indexOf(QLatin1String(" => "));
        if (sep < 0)
            fail(l, QStringLiteral("expect-sql takes STATEMENT => VALUE"));
        const QString sql = expand(l.rest.left(sep));
        const QString want = expand(l.rest.mid(sep + 4));
        const QString got = firstValue(l, QStringLiteral("base.db"), sql);
        if (got != want)
            fail(l, QStringLiteral("the query gives \"%1\"").arg(got));
    } else if (c == QLatin1String("expect-file")) {
        QFile f(folder_ + l.name);
        if (!f.open(QIODevice::ReadOnly))
            fail(l, QStringLiteral("no file ") + l.name);
        const QByteArray bytes = f.readAll();
        QString text = QString::fromUtf8(bytes);
        const QStringList fileLines = text.remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
        if (!fileLines.contains(expand(l.tail)))
            fail(l, QStringLiteral("the file holds no such line"));
    } else if (c == QLatin1String("expect-no-file")) {
        if (QFileInfo::exists(folder_ + l.rest))
            fail(l, QStringLiteral("the program folder holds ") + l.rest);
    } else if (c == QLatin1String("expect-opened")) {
        const QString got = nextOpened(l);
        if (got != expand(l.rest))
            fail(l, QStringLiteral("opened \"%1\"").arg(got));
    } else if (c == QLatin1String("expect-opened-like")) {
        // A filled template's copy has a generated name: the path contains the text.
        const QStringList opened = shell_.opened();
        if (openedSeen_ >= opened.size())
            fail(l, QStringLiteral("nothing was opened"));
        const QString got = opened[openedSeen_++];
        if (!got.contains(expand(l.rest)))
            fail(l, QStringLiteral("opened \"%1\"").arg(got));
    } else if (c == QLatin1String("expect-not-opened")) {
        const QStringList opened = shell_.opened();
        if (openedSeen_ < opened.size())
            fail(l, QStringLiteral("opened \"%1\"").arg(opened[openedSeen_]));
    } else if (c == QLatin1String("expect-ended")) {
        if (!vlt::program::ended())
            fail(l, QStringLiteral("the program is still running"));
        if (!vlt::program::terminated())
            fail(l, QStringLiteral("the program ended through the exit question"));
    } else if (c == QLatin1String("expect-exited")) {
        if (!vlt::program::ended() || vlt::program::terminated())
            fail(l, QStringLiteral("the program did not end through the exit question"));
    } else {
        fail(l, QStringLiteral("unknown command"));
    }
}

QString Runner::nextOpened(const Line& l)
{
    const QStringList opened = shell_.opened();
    if (openedSeen_ >= opened.size())
        fail(l, QStringLiteral("nothing was opened"));
    return opened[openedSeen_++];
}

} // namespace vltscn
