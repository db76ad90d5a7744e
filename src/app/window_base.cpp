#include "app/window_base.h"

#include "app/activation.h"

#include <QLabel>
#include <QVBoxLayout>

TVltWindow::TVltWindow(const QString& variable, const QString& caption, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(variable);
    setWindowTitle(caption);
}

void TVltWindow::done(int result)
{
    const bool wasModal = isModal() && isVisible();
    QDialog::done(result);
    if (wasModal)
        vlt::activation::modalWindowClosed();
}

TReportFormWindow::TReportFormWindow(const QString& variable, const QString& caption, QWidget* parent)
    : TVltWindow(variable, caption, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(QStringLiteral("Печатная форма «%1» выводится в окне предварительного просмотра.").arg(caption), this);
    note->setObjectName(QStringLiteral("ReportFormNote"));
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
    resize(420, 160);
}
