#pragma once
// The values of the NS policy blank FSamNP00 and of the AVIA and RJD policy FMskAP.
#include "platform/text.h"
#include "rules/printing/form_fill.h"

#include <QDate>
#include <QStringList>

namespace vlt::printing {

struct AddressParts {
    QString town, street, house, block, flat, phone;
    // The parts joined by ", " (empty parts keep their separators).
    QString joined() const;
};

struct NsPolicyInput {
    QString subdivision, subdivisionAddress; // NameO, AdressO
    QDate issued, from, to, secondDue;
    QString holder;
    AddressParts holderAddress;
    QString insured, insuredAddress, insuredPhone; // StringGridNS row 1: columns 0, 4, 5
    QString second;
    AddressParts secondAddress;
    text::Money sumInsured, premium;
    QString premiumText; // LabelSpN as shown
    QString receipt;     // EditKvitNS
    int payment = 0;     // ComboBoxNS_Opl: 1 two halves
    text::Money firstHalf, secondHalf; // Edit63, Edit66
    QStringList special; // Memo23
};
FormFill nsPolicy(const NsPolicyInput& in);

struct TravelPolicyInput {
    bool rail = false; // RJD; false: AVIA
    QString address, phone; // AdressO, TelO
    QDate issued, departure;
    QString series, number, holder, insured, birth, passportSeries, passportNumber;
    QString trip, departureTime, ticket;
    QString death, disability, injury; // the sums as typed
    text::Money premium;
    QString insurer, webSite; // the deployment's texts
};
FormFill travelPolicy(const TravelPolicyInput& in);

// Day and month boxes with a leading zero, the year in two digits: item + "D", "M", "Y".
void dateBoxes(FormFill& f, const QString& item, const QDate& d, bool fourDigitYear = false);

} // namespace vlt::printing
