#pragma once
// An export run: the agent check, the three document builders, the writing of the file into
// the export folder and its upload to the insurer's server, with the run state every part
// shares. The builders run with or without the export window: the main window calls them for
// the contracts just printed and for the reminders at start-up.
//
// Everything runs on the window thread and returns when the run has ended (upload included);
// the wait panel is painted before connecting.
#include "exchange/export_rows.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vlt::exchange {

struct RunState {
    QString FileXML;         // the export file's name, without folder
    QString DirXML;          // the export folder, with a trailing slash
    QString TextXML;         // the document of the current run
    int CountXML = 0;        // rows written into it
    int VidXML = 0;          // 1 KASKO, 4 VZR, 8 premium receipts
    QList<qint64> KeysXML;   // Kod of every row written, in document order
    Fingerprints savedXML;   // those rows as they were read, for the reset of their marks
    bool StopXML = false;    // the run was refused and wrote nothing
    bool RefusedKA = false;  // the agent check was answered No
    bool WindowXML = false;  // the export window's command is running
    QDate periodEnd;         // the window's end date, while WindowXML
    struct PeriodEnd {
        int vidDS = 0; // 0: none to write
        QDate end;
    };
    PeriodEnd pendingDV;     // VidDS.DV of a window run, written when its file has arrived
    double SumPremXML = 0;   // premiums of the rows written by window runs
    double SumSP1XML = 0;    // first instalments of the KASKO rows written by window runs
    // Rows of the last document, for the bordereau and act.
    QList<KaskoContract> kaskoRows;
    QList<VzrContract> vzrRows;
    QList<VznosReceipt> vznosRows;
};
RunState& state();
// Back to the state at start (tests).
void resetState();

inline const QString kAgentQuestion = QStringLiteral(
    "Выгрузка невозможна: Не заполнен ИНН или ошибка в заполнении ИНН агента в параметрах "
    "программы! Открыть параметры для исправления ИНН?");
inline const QString kNoKasko = QStringLiteral("Выгрузка невозможна! Не выбраны договоры КАСКО!");
inline const QString kNoVzr = QStringLiteral("Выгрузка невозможна! Не выбраны договоры ВЗР!");
inline const QString kNoVznos = QStringLiteral("Выгрузка невозможна! Не найдены взносы!");
inline const QString kWritten = QStringLiteral(" записей успешно выгружены в файл ");
inline const QString kWillSend = QStringLiteral(
    "Будет произведена попытка отправки сформированного файла в АО \"ВЛТ\".");
inline const QString kPanelText = QStringLiteral(
    "Ожидайте, производится попытка отправки данных по оформленным договорам (взносам) в АО "
    "\"Велтара\" ...");
inline const QString kUploadFailed = QStringLiteral(
    "Не удалось загрузить данные на сервер АО \"ВЛТ\"!\n"
    "Информация для системного администратора: При использовании прокси-сервера, необходимо "
    "открыть порт 21 (ftp) к серверу ");

// The agent's identifier: true when it may go on. A short one asks to open the settings,
// again and again until it passes or the user says No.
bool CheckKA();
// The Windows-style computer name of the workstation, for file names.
QString GetCompName();

// The builders: build the document of their kind (single-record while the kind's upload
// request is raised), then end the run (LoadXML), or, in a window run, leave LoadXML to the
// window with the kind's new VidDS.DV pending.
void XMLKASKO();
void XMLVZR();
void XMLVznos();

// Writes the document into the export folder and, for subdivisions 1 and 3, uploads it; the
// end of a window run's period is written once the file has arrived (without an upload: once
// it is written).
void LoadXML();
// Uploads the written file; on success clears the marks of the rows exported. True when the
// file has arrived.
bool FtpXML();

// The export folder: Nastroyki.PathXML, or the database file's folder + "XML/".
QString exportFolder();

// The main window's activation: each raised upload request runs its builder.
void actOnUploadRequests();

// At start-up, for subdivisions 1 and 3: for KASKO, VZR and receipts in turn, a kind with
// contracts waiting (every-contract mode: marked rows; otherwise: more than 4 days since the
// last exported period) asks whether to export them now, and Yes runs its builder.
void remindUndelivered();

} // namespace vlt::exchange
