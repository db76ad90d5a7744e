#pragma once
// Rules of the settings window that do not need the window: what a subdivision implies for
// the switches, what OK refuses, the default print offsets and how the numbers are read.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vlt::param {

inline const QString kNoPredstav = QStringLiteral("Не заполнен представитель Страховщика!");
inline const QString kBadInn =
    QStringLiteral("Не заполнен ИНН или ошибка в заполнении ИНН агента на закладке \"Общие\"!");
inline const QString kWrongCode = QStringLiteral("Введен неверный пароль!");
inline const QString kRestartQuestion =
    QStringLiteral("После изменения подразделения ВЛТ необходимо перезапустить программу. Перезапустить?");

// Subdivisions 1 and 3 pick their representative from the agents list and upload to the
// insurer's server.
bool usesAgentList(int filial);
// The large-volume travel partner option exists only for these subdivisions.
bool travelPartnerAllowed(int filial);

// The switches a newly chosen subdivision sets.
struct SubdivisionSwitches {
    bool agentList = false;   // the agents list in place of the representative edit
    bool pr3 = false;         // clock check before saving
    bool dopUslugi = false;   // towing and storage included in KASKO
    bool dago = false;        // DAGO sums from 600 000
    bool mmRaschet = false;   // every contract sent to the server
    bool pr4Enabled = false;  // travel partner option offered
    bool pr2 = false;         // signatories on the KASKO policy
};
SubdivisionSwitches switchesFor(int filial);

// The first refusal of OK, empty when the settings may be saved.
QString okRefusal(const QString& predstav, int filial, const QString& agentInn);

// Print offsets in millimetres of the seven contract kinds (KASKO ... RJD) set by the
// default-offsets button.
constexpr std::array<int, 7> kDefaultOffsets = {5, 5, 5, 0, 0, 0, 0};

// The series prefix the travel kind takes when numbering from the blanks directory is
// switched on or off.
QString travelPrefix(bool fromBlanks);

// A whole number typed into a plain edit: empty gives no value; anything else that is not
// an integer throws vlt::Error naming the text.
std::optional<qlonglong> integerOf(const QString& text);

// The export folder's start: the set folder, else the folder of the database file.
QString xmlStartFolder(const QString& pathXml, const QString& databasePath);

// Help topics of the five tabs, in their order.
QString helpTopicOfTab(int tab);

} // namespace vlt::param
