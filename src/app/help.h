#pragma once
// The program's help: HTML pages in the folder help/ of the program folder, opened in the
// desktop's browser at the topic's anchor ("raschet.html#r_kasko"), and the documents of the
// program folder (rules, forms) opened with the desktop's program.
#include <QString>

namespace vlt::help {

inline const QString kFolder = QStringLiteral("help/");
inline const QString kIndex = QStringLiteral("index.html");
inline const QString kTopicMissing = QStringLiteral("Файл справки не обнаружен!");
inline const QString kHelpMissing = QStringLiteral("Не обнаружен файл справки!");

// Opens a topic, "page.html" or "page.html#anchor"; a missing page (or help folder) shows
// "Файл справки не обнаружен!". Returns whether the page was handed to the desktop.
bool openTopic(const QString& topic);
// Opens the whole help at its start page; missing: "Не обнаружен файл справки!".
bool openHelp();

// The document to open for a file of the help menu (relative to the program folder): the file
// itself, or the newer office format of the same name (KASKOSpb.docx for KASKOSpb.doc); empty
// when neither exists.
QString documentPath(const QString& programFolder, const QString& file);

// Opens a document of the program folder with the desktop's program, or shows `missing` when
// it is not there.
void openProgramDocument(const QString& file, const QString& missing);

} // namespace vlt::help
