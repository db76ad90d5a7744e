#include "platform/zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <functional>
#include <memory>
#include <sys/stat.h>

namespace vlt::zip {

namespace {

struct Closer {
    void operator()(::zip_t* z) const { zip_discard(z); }
};
using Archive = std::unique_ptr<::zip_t, Closer>;

QString libError(int code)
{
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&e));
    zip_error_fini(&e);
    return text;
}

QString libError(::zip_t* z) { return QString::fromUtf8(zip_strerror(z)); }

Archive openRead(const QString& archive)
{
    if (!QFileInfo(archive).isFile())
        throw ZipError(ZipError::Kind::Open, QStringLiteral("архив %1 не найден").arg(archive));
    int code = 0;
    ::zip_t* z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!z)
        throw ZipError(code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS ? ZipError::Kind::Damaged
                                                                     : ZipError::Kind::Open,
                       QStringLiteral("архив %1: %2").arg(archive, libError(code)));
    return Archive(z);
}

QList<Entry> entries(::zip_t* z, const QString& archive)
{
    const zip_int64_t n = zip_get_num_entries(z, 0);
    if (n <= 0)
        throw ZipError(ZipError::Kind::Damaged, QStringLiteral("архив %1 пуст").arg(archive));
    QList<Entry> out;
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            throw ZipError(ZipError::Kind::Damaged,
                           QStringLiteral("архив %1: %2").arg(archive, libError(z)));
        Entry e;
        e.name = QString::fromUtf8(st.name);
        e.directory = e.name.endsWith(QLatin1Char('/'));
        e.size = (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0;
        if (st.valid & ZIP_STAT_MTIME)
            e.modified = QDateTime::fromSecsSinceEpoch(qint64(st.mtime));
        zip_uint8_t opsys = 0;
        zip_uint32_t attr = 0;
        if (zip_file_get_external_attributes(z, zip_uint64_t(i), 0, &opsys, &attr) == 0
            && opsys == ZIP_OPSYS_UNIX && (attr >> 16) != 0)
            e.unixMode = int((attr >> 16) & 07777);
        out << e;
    }
    return out;
}

// Group and others never get write access, and set-id bits never survive.
// Feeds the content of entry i to sink piece by piece; throws ZipError when it cannot be read.
void readEntry(::zip_t* z, int i, const QString& archive, const QString& name,
               const std::function<void(const char*, qint64)>& sink)
{
    zip_file_t* zf = zip_fopen_index(z, zip_uint64_t(i), 0);
    if (!zf)
        throw ZipError(ZipError::Kind::Damaged, QStringLiteral("архив %1, \"%2\": %3").arg(archive, name, libError(z)));
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zf, zip_fclose);
    char buf[65536];
    for (;;) {
        const zip_int64_t got = zip_fread(zf, buf, sizeof buf);
        if (got < 0)
            throw ZipError(ZipError::Kind::Damaged, QStringLiteral("архив %1, \"%2\": %3")
                                                        .arg(archive, name, QString::fromUtf8(zip_file_strerror(zf))));
        if (got == 0)
            return;
        sink(buf, got);
    }
}

QFile::Permissions permissionsFor(int unixMode)
{
    const int mode = unixMode < 0 ? 0644 : ((unixMode & 0755) | 0600);
    QFile::Permissions p;
    if (mode & 0400) p |= QFile::ReadOwner | QFile::ReadUser;
    if (mode & 0200) p |= QFile::WriteOwner | QFile::WriteUser;
    if (mode & 0100) p |= QFile::ExeOwner | QFile::ExeUser;
    if (mode & 0040) p |= QFile::ReadGroup;
    if (mode & 0010) p |= QFile::ExeGroup;
    if (mode & 0004) p |= QFile::ReadOther;
    if (mode & 0001) p |= QFile::ExeOther;
    return p;
}

} // namespace

QString ZipError::kindName() const
{
    switch (kind_) {
    case Kind::Open: return QStringLiteral("EZipOpen");
    case Kind::Damaged: return QStringLiteral("EZipDamaged");
    case Kind::UnsafeName: return QStringLiteral("EZipUnsafeName");
    case Kind::Write: return QStringLiteral("EZipWrite");
    }
    return QStringLiteral("EZip");
}

bool isSafeName(const QString& name)
{
    if (name.isEmpty() || name.contains(QChar()) || name.contains(QLatin1Char(':')))
        return false;
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.startsWith(QLatin1Char('/')))
        return false;
    const QStringList parts = n.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    for (const QString& p : parts)
        if (p == QLatin1String(".."))
            return false;
    return true;
}

QList<Entry> list(const QString& archive)
{
    Archive z = openRead(archive);
    return entries(z.get(), archive);
}

QList<Entry> extractAll(const QString& archive, const QString& folder)
{
    Archive z = openRead(archive);
    const QList<Entry> all = entries(z.get(), archive);
    for (const Entry& e : all)
        if (!isSafeName(e.name))
            throw ZipError(ZipError::Kind::UnsafeName,
                           QStringLiteral("архив %1: недопустимый путь \"%2\"").arg(archive, e.name));

    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    if (!QDir().mkpath(root))
        throw ZipError(ZipError::Kind::Write, QStringLiteral("папка %1 не создана").arg(root));
    for (int i = 0; i < all.size(); ++i) {
        const Entry& e = all[i];
        QString rel = e.name;
        rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString target = QDir::cleanPath(root + QLatin1Char('/') + rel);
        // The name check already keeps this inside; the second look costs nothing.
        if (!target.startsWith(root + QLatin1Char('/')))
            throw ZipError(ZipError::Kind::UnsafeName,
                           QStringLiteral("архив %1: недопустимый путь \"%2\"").arg(archive, e.name));
        if (e.directory) {
            if (!QDir().mkpath(target))
                throw ZipError(ZipError::Kind::Write, QStringLiteral("папка %1 не создана").arg(target));
            continue;
        }
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            throw ZipError(ZipError::Kind::Write,
                           QStringLiteral("папка %1 не создана").arg(QFileInfo(target).absolutePath()));
        QFile out(target);
        if (out.exists())
            out.remove(); // a read-only file of an older version must not block the new one
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ZipError(ZipError::Kind::Write, QStringLiteral("файл %1 не записан").arg(target));
        readEntry(z.get(), i, archive, e.name, [&](const char* data, qint64 size) {
            if (out.write(data, size) != size)
                throw ZipError(ZipError::Kind::Write, QStringLiteral("файл %1 не записан").arg(target));
        });
        out.flush(); // a later flush would set the time to now again
        if (e.modified.isValid())
            out.setFileTime(e.modified, QFileDevice::FileModificationTime);
        out.close();
        out.setPermissions(permissionsFor(e.unixMode));
    }
    return all;
}

void write(const QString& archive, const QList<NewEntry>& entries)
{
    int code = 0;
    ::zip_t* raw = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!raw)
        throw ZipError(ZipError::Kind::Write, QStringLiteral("архив %1: %2").arg(archive, libError(code)));
    Archive z(raw);
    auto fail = [&](const QString& name) {
        throw ZipError(ZipError::Kind::Write,
                       QStringLiteral("архив %1, \"%2\": %3").arg(archive, name, libError(z.get())));
    };
    for (const NewEntry& e : entries) {
        const QByteArray name = e.name.toUtf8();
        zip_int64_t index = -1;
        if (e.directory) {
            index = zip_dir_add(z.get(), name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            // The buffer lives in entries until zip_close below, so libzip need not copy it.
            zip_source_t* src = zip_source_buffer(z.get(), e.data.constData(), zip_uint64_t(e.data.size()), 0);
            if (!src)
                fail(e.name);
            index = zip_file_add(z.get(), name.constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            if (index < 0)
                zip_source_free(src);
        }
        if (index < 0)
            fail(e.name);
        const QDateTime when = e.modified.isValid() ? e.modified : QDateTime::currentDateTime();
        if (zip_file_set_mtime(z.get(), zip_uint64_t(index), time_t(when.toSecsSinceEpoch()), 0) != 0)
            fail(e.name);
        if (e.unixMode >= 0) {
            const zip_uint32_t type = e.directory ? S_IFDIR : S_IFREG;
            if (zip_file_set_external_attributes(z.get(), zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                                 (type | zip_uint32_t(e.unixMode & 07777)) << 16) != 0)
                fail(e.name);
        }
    }
    if (zip_close(z.get()) != 0)
        fail(QString());
    z.release();
}

QList<NewEntry> readAll(const QString& archive)
{
    Archive z = openRead(archive);
    const QList<Entry> all = entries(z.get(), archive);
    QList<NewEntry> out;
    for (int i = 0; i < all.size(); ++i) {
        const Entry& e = all[i];
        NewEntry n{e.name, {}, e.directory, e.modified, e.unixMode};
        if (!e.directory)
            readEntry(z.get(), i, archive, e.name,
                      [&](const char* data, qint64 size) { n.data.append(data, qsizetype(size)); });
        out << n;
    }
    return out;
}

} // namespace vlt::zip
