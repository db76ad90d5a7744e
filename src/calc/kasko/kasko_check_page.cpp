// The drive, folder and file lists of the pre-insurance check page: the PDF files of a chosen
// folder, its matching subfolders searched as well.
#include "calc/kasko/kasko_data_page.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QScopeGuard>

#include <functional>

void TKaskoDataPage::listFolders(const QString& folder)
{
    DirectoryListBox1->clear();
    const QDir dir(folder);
    auto add = [this](const QString& caption, const QString& path) {
        auto* item = new QListWidgetItem(caption, DirectoryListBox1);
        item->setData(Qt::UserRole, path);
    };
    add(QDir::toNativeSeparators(dir.absolutePath()), dir.absolutePath());
    if (!dir.isRoot())
        add(QStringLiteral(".."), QDir::cleanPath(dir.absoluteFilePath(QStringLiteral(".."))));
    for (const QFileInfo& f : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name))
        add(f.fileName(), f.absoluteFilePath());
}

void TKaskoDataPage::DriveComboBox1Change()
{
    listFolders(QDir::fromNativeSeparators(DriveComboBox1->currentText()));
}

void TKaskoDataPage::DirectoryListBox1Click(const QString& folder)
{
    if (searching_)
        return;
    listFolders(folder);
    ListView1->clear();
    FindFilesToList(folder, QStringLiteral("*.pdf"));
}

void TKaskoDataPage::FindFilesToList(const QString& folder, const QString& mask)
{
    if (searching_)
        return;
    searching_ = true;
    const auto done = qScopeGuard([this] { searching_ = false; });
    // Depth first, so that a subfolder's files follow its place in the folder.
    const std::function<void(const QString&)> search = [&](const QString& path) {
        const QDir dir(path);
        for (const QFileInfo& e : dir.entryInfoList({mask}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
            if (!e.isDir())
                ListView1->addItem(e.fileName());
            else if (!e.isSymLink())
                search(e.absoluteFilePath());
            QCoreApplication::processEvents();
        }
    };
    search(folder);
}
