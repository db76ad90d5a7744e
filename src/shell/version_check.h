#pragma once
// The new-version check against the calculator web server's version file, and the hand-over
// to the version installer.
#include "app/proxy_settings.h"

#include <QByteArray>
#include <QString>

class TForm1;

namespace vlt::version {

inline const QString kNoConnection = QStringLiteral(
    "Проверка обновления невозможна. Нет соединения с Интернет или неверно настроены "
    "параметры прокси-сервера!");
inline const QString kNewVersionQuestion = QStringLiteral(
    "Доступна новая версия калькулятора. Произвести обновление?\n"
    "Внимание, при отказе от обновления расчет страховой премии может быть не актуальным!");
inline const QString kNoInstaller = QStringLiteral("Не обнаружен компонент обновления!");
inline const QString kUpToDate = QStringLiteral(
    "Обновление не требуется. Установлена актуальная версия калькулятора!");
inline const QString kInstallerNotStarted = QStringLiteral(
    "Не удалось запустить компонент обновления!");
// The version installer, in the program folder.
inline const QString kInstallerName = QStringLiteral("Rnw");

// The version file's body as a number; surrounding blanks are allowed. Anything else is a
// vlt::Error.
int parseVersion(const QByteArray& body);
// The server offers something newer than the database or the program.
bool isNewer(int serverVersion, int databaseVersion, int progVersion);

// GET the version file with the installation's server and the settings row's proxy, within
// the installation's deadline. Throws vlt::net::NetError when the request fails, vlt::Error
// for a body that is no number.
int fetchServerVersion(int timeoutMs);

// Once per run at the first activation, when Nastroyki.Rnw is on. The request runs in the
// background within the installation's deadline and the activation goes on; its answer asks
// to update when the server has a newer version (Yes runs Rnwat). A failed request, or an
// answer that is no version, says that the check is not possible and ends there; a check that
// got its answer (or is switched off) goes on to the reminders of undelivered contracts.
void CheckRnw();
// The new-version command: a newer version starts the installer with the program folder as
// its argument and ends the program; otherwise says that nothing is needed. A failed request
// or an answer that is no version says that the check is not possible.
void Rnwat();

// Connects the Help menu's "Обновить через Интернет" to Rnwat.
void connectMenu(TForm1* form);

} // namespace vlt::version
