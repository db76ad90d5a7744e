#include "shell/window_base.h"

#include "shell/activation.h"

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

TPendingWindow::TPendingWindow(const QString& variable, const QString& caption, QWidget* parent)
    : TVltWindow(variable, caption, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(QStringLiteral("Это окно пока не реализовано."), this);
    note->setObjectName(QStringLiteral("PendingNote"));
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
    resize(420, 160);
}
