// The premium receipts document, root Receipt: one Receiptes element per receipt.
#include "rules/exchange/export_docs.h"
#include "rules/exchange/xml_lines.h"

namespace vlt::exchange {

Document buildVznos(const QList<VznosReceipt>& rows, const QString& agentName, const QString& agentInn,
                    const Progress& progress)
{
    Document doc;
    XmlLines x(qsizetype(rows.size()) * 900 + 256);
    x.raw(kDeclaration);
    x.open(QStringLiteral("Receipt"), {{QStringLiteral("xmlns"), kNamespace}});
    int count = 0;
    for (const VznosReceipt& r : rows) {
        ++count;
        x.open(QStringLiteral("Receiptes"));
        x.open(QStringLiteral("ReceiptValue"));
        x.open(QStringLiteral("ReceiptBlank"), {{QStringLiteral("BSOSeries"), r.seriya}, {QStringLiteral("BSONumber"), r.num}});
        x.value(QStringLiteral("DateCreate"), isoDateMinute(r.date, r.dsTime));
        x.close(QStringLiteral("ReceiptBlank"));
        x.value(QStringLiteral("ReceiptSumma"), amount(r.strahPrem));
        x.close(QStringLiteral("ReceiptValue"));
        x.open(QStringLiteral("PolicyBlankes"));
        x.value(QStringLiteral("PolicySumma"), amount(r.strahPrem));
        x.open(QStringLiteral("PolicyBlankValue"), {{QStringLiteral("BSOSeries"), r.serDS}, {QStringLiteral("BSONumber"), r.numDS}});
        x.value(QStringLiteral("DateCreate"), isoDate(r.dsDate));
        x.close(QStringLiteral("PolicyBlankValue"));
        x.close(QStringLiteral("PolicyBlankes"));
        x.open(QStringLiteral("Agent"));
        x.open(QStringLiteral("JuridicalPerson"));
        x.value(QStringLiteral("ContractorName"), agentName);
        x.value(QStringLiteral("INN"), agentInn);
        x.close(QStringLiteral("JuridicalPerson"));
        x.close(QStringLiteral("Agent"));
        x.close(QStringLiteral("Receiptes"));
        if (progress)
            progress(int(text::roundHalfEven(count * 100.0 / rows.size())));
        doc.sumPrem += r.strahPrem.value_or(0);
        doc.keys.append(r.kod);
    }
    x.close(QStringLiteral("Receipt"));
    doc.text = x.take();
    return doc;
}

} // namespace vlt::exchange
