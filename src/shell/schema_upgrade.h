#pragma once
// The schema upgrade from the scripts shipped with each version: rnw<N>.sql in the program
// folder lifts a database at version N - 1 to N. One statement per line; a script runs in one
// transaction, so a statement the database refuses leaves nothing of its script behind and
// the next activation can run it again from its first line.
#include <QString>
#include <QStringList>

#include <functional>

class TForm1;
namespace vlt::data { class Connection; }

namespace vlt::upgrade {

// Below this the scripts cannot help: the user is sent to the full archive of that version.
constexpr int kCriticalVersion = 208049;
constexpr int kFirstScript = 208050;

inline const QString kCriticalMemo1 = QStringLiteral("Продолжение работы невозможно!");
inline const QString kCriticalMemo2 = QStringLiteral("Обновите программу до версии 2.08.049!");
inline const QString kSuccess = QStringLiteral("Обновление завершено успешно!");
inline const QString kImpossible = QStringLiteral("ОБНОВЛЕНИЕ НЕВОЗМОЖНО!!!");
inline const QString kKeepRunning = QStringLiteral("Не завершайте процесс до завершения обновления!");

// "rnw208384.sql"
QString scriptName(int version);
// True for a file name of the form rnw<digits>.sql (letters in any case).
bool isScriptName(const QString& fileName);
// The question of the critical version, ending with the sentence on the support telephone.
QString criticalQuestion(const QString& supportPhone);
// "Производится обновление БД до версии 208384..."
QString startLine(int version);
QString missingLine(int version);

// Percent of a script done: the whole number nearest to done * 100 / lines, halves to even.
int progressPercent(int done, int lines);

// What the chain reports while it runs.
struct Sink {
    std::function<void(const QString&)> line;   // a memo line
    std::function<void(int)> progress;          // 0 to 100
};

// Runs one script on db inside one transaction: every line of non-zero length is one
// statement. A refused statement rolls the whole script back and throws vlt::Error naming
// the file, the line and the database's reason. Progress counts every line of the file.
void applyScript(vlt::data::Connection& db, const QString& path, const Sink& sink);

// Steps the database up from version to version: for i from kFirstScript to progVersion,
// a script runs when the database's Version (re-read from Nastroyki every time) is i - 1.
// A missing script ends the chain (reported on the memo). Returns the final Version.
int runChain(vlt::data::Connection& db, const QString& folder, int progVersion, const Sink& sink);

// The activation's upgrade step on the main window: when Nastroyki.Version is below
// ProgVersion and LBD is off, shows PanelObn and runs the critical-version rule and the
// chain, then enables the panel's OK and re-reads the settings row. False when the
// activation ends here (critical version: the archive offered; Yes also terminates).
// A refused statement propagates as vlt::Error (the panel stays up, OK disabled).
bool runIfNeeded(TForm1* form);

// Deletes the leftover scripts of folder: only regular files named rnw<digits>.sql.
// Returns the names deleted.
QStringList deleteScripts(const QString& folder);

} // namespace vlt::upgrade
