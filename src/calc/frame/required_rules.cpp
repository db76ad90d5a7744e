#include "calc/frame/required_rules.h"

#include "platform/errors.h"

#include <QTime>

namespace vlt::calc::required {

const QString kProlongation = QStringLiteral("пролонгация");
const QString kLimitedDrivers = QStringLiteral("ограниченный список");
const QString kPrimary = QStringLiteral("первичный");

namespace {

Mark need(bool filled) { return filled ? Mark::Green : Mark::Pink; }
Mark needIf(bool required, bool filled) { return required ? need(filled) : Mark::White; }
bool filled(const QString& text) { return !text.isEmpty(); }
Mark receiptMark(const Receipt& r) { return needIf(!r.cashDesk, filled(r.number)); }

// A time of day other than midnight, which is the blank edit's value.
bool timeGiven(const QString& hhmm)
{
    return QTime::fromString(hhmm, QStringLiteral("hh:mm")).isValid() && hhmm != u"00:00";
}

} // namespace

Mark Marks::of(const QString& input) const
{
    for (const auto& [name, mark] : items_)
        if (name == input)
            return mark;
    throw vlt::Error(QStringLiteral("Поле %1 не размечается").arg(input));
}

Marks kasko(const KaskoState& s)
{
    Marks m;
    m.add(QStringLiteral("EditSerKASKO"), need(filled(s.series)));
    m.add(QStringLiteral("EditNumKASKO"), need(filled(s.number)));
    const bool prolongation = s.sign == kProlongation;
    m.add(QStringLiteral("EditOsnSerKASKO"), needIf(prolongation, filled(s.previousSeries)));
    m.add(QStringLiteral("EditOsnKASKO"), needIf(prolongation, filled(s.previous)));
    m.add(QStringLiteral("EditKvitKASKO"), receiptMark(s.receipt));
    m.add(QStringLiteral("DBLookupStrahovatel"), need(filled(s.policyholder)));
    m.add(QStringLiteral("DBLookupPriobretatel"), need(filled(s.beneficiary)));
    m.add(QStringLiteral("DBLookupObject"), need(filled(s.vehicle)));
    m.add(QStringLiteral("StringGridKASKO"), needIf(s.driversChoice == kLimitedDrivers, filled(s.firstDriver)));
    m.add(QStringLiteral("Edit152"), needIf(s.pledgeEnabled, filled(s.pledge)));
    m.add(QStringLiteral("Edit60"), needIf(s.extraEquipment, filled(s.equipmentName)));
    m.add(QStringLiteral("Edit71"), needIf(s.extraEquipment, filled(s.equipmentSum)));
    m.add(QStringLiteral("Edit68"), needIf(s.mfil == u"Spb", filled(s.keys)));
    return m;
}

Marks dago(const DagoState& s)
{
    Marks m;
    m.add(QStringLiteral("EditSerDAGO"), need(filled(s.series)));
    m.add(QStringLiteral("EditNumDAGO"), need(filled(s.number)));
    m.add(QStringLiteral("EditOsnDAGO"), needIf(s.sign != kPrimary, filled(s.previous)));
    m.add(QStringLiteral("EditKvitDAGO"), receiptMark(s.receipt));
    m.add(QStringLiteral("ComboBox8"), need(s.sumChosen));
    m.add(QStringLiteral("DBLookupStrahovatel"), need(filled(s.policyholder)));
    m.add(QStringLiteral("DBLookupObject"), need(filled(s.vehicle)));
    m.add(QStringLiteral("Edit154"), need(filled(s.osagoSeries)));
    m.add(QStringLiteral("Edit148"), need(filled(s.osagoNumber)));
    m.add(QStringLiteral("Edit149"), need(filled(s.osagoInsurer)));
    return m;
}

Marks vzr(const VzrState& s)
{
    Marks m;
    m.add(QStringLiteral("EditSerVZR"), need(filled(s.series)));
    m.add(QStringLiteral("EditNumVZR"), need(s.number.size() >= kVzrNumberLength));
    m.add(QStringLiteral("EditKvitVZR"), receiptMark(s.receipt));
    // One day is what a new calculation shows before the dates are entered; no days at all
    // is no term either.
    m.add(QStringLiteral("Edit131"), need(filled(s.days) && s.days != u"1"));
    m.add(QStringLiteral("DBL_VZR"), need(filled(s.territory)));
    m.add(QStringLiteral("DBL_VZRSS"), need(filled(s.sumInsured)));
    m.add(QStringLiteral("DBLookupStrahovatel"), need(filled(s.policyholder)));
    m.add(QStringLiteral("ComboBox18"), need(s.optionChosen));
    m.add(QStringLiteral("StringGridVZR"), needIf(!s.group, filled(s.firstPerson)));
    m.add(QStringLiteral("Edit136"), needIf(s.group, filled(s.count) && s.count != u"0"));
    return m;
}

Marks ns(const NsState& s)
{
    Marks m;
    m.add(QStringLiteral("EditSerNS"), need(filled(s.series)));
    m.add(QStringLiteral("EditNumNS"), need(filled(s.number)));
    m.add(QStringLiteral("EditSSNS"), need(filled(s.sumInsured)));
    m.add(QStringLiteral("EditKvitNS"), receiptMark(s.receipt));
    m.add(QStringLiteral("ComboBoxNSProg"), need(s.productChosen));
    m.add(QStringLiteral("CB_NSVidDog"), need(s.kindChosen));
    m.add(QStringLiteral("DBLookupStrahovatel"), need(filled(s.policyholder)));
    m.add(QStringLiteral("DBLookupVigNS"), need(filled(s.beneficiary)));
    m.add(QStringLiteral("StringGridNS"), need(filled(s.firstPerson)));
    return m;
}

Marks passenger(Passenger which, const PassengerState& s)
{
    const QString p = which == Passenger::AVIA ? QStringLiteral("AVIA") : QStringLiteral("RJD");
    Marks m;
    m.add(QStringLiteral("EditSer") + p, need(filled(s.series)));
    m.add(QStringLiteral("EditNum") + p, need(filled(s.number)));
    m.add(QStringLiteral("EditKvit") + p, receiptMark(s.receipt));
    m.add(QStringLiteral("Edit%1NumReis").arg(p), need(filled(s.journey)));
    m.add(QStringLiteral("Edit%1NumTick").arg(p), need(filled(s.ticket)));
    m.add(QStringLiteral("MaskEdit%1TimeReis").arg(p), need(timeGiven(s.departure)));
    m.add(QStringLiteral("ComboBox%1Prog").arg(p), need(s.programmeChosen));
    m.add(QStringLiteral("DBLookupStrahovatel"), need(filled(s.policyholder)));
    m.add(QStringLiteral("DBLookupZastr") + p, need(filled(s.insured)));
    return m;
}

Marks vzn(const VznState& s)
{
    Marks m;
    m.add(QStringLiteral("EditSerVzn"), need(filled(s.series)));
    m.add(QStringLiteral("Edit43"), need(filled(s.policySeries)));
    m.add(QStringLiteral("Edit42"), need(filled(s.amount)));
    m.add(QStringLiteral("EditNumVzn"), need(s.number.size() >= kReceiptNumberLength));
    m.add(QStringLiteral("CB_VidStrah"), need(s.kindChosen));
    m.add(QStringLiteral("Edit44"), need(s.policyNumber.size() >= kPolicyNumberLength));
    m.add(QStringLiteral("DBLookupStrahovatel"), need(filled(s.policyholder)));
    return m;
}

} // namespace vlt::calc::required
