#include "ListasArchivos.h"

#include <dirent.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <cerrno>

namespace {
constexpr int kRolRuta = Qt::UserRole + 1;

QStringList Patrones(const QString& patron) {
    QStringList l;
    for (const QString& p : patron.split(u';', Qt::SkipEmptyParts)) l << p.trimmed();
    return l;
}

bool Coincide(const QString& nombre, const QStringList& patrones) {
    for (const QString& p : patrones) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(nombre).hasMatch()) return true;
    }
    return false;
}
}  // namespace

// ---------------------------------------------------------------- drives

namespace {
std::function<int(const QString&)> g_sonda;
}  // namespace

void ListaUnidades::FijaSonda(std::function<int(const QString&)> sonda) { g_sonda = std::move(sonda); }

int ListaUnidades::Causa(const QString& unidad) {
    if (g_sonda) return g_sonda(unidad);
    errno = 0;
    DIR* d = ::opendir(QFile::encodeName(unidad).constData());
    if (d) {
        ::closedir(d);
        return 0;
    }
    return errno != 0 ? errno : EIO;
}

ListaUnidades::ListaUnidades(QWidget* parent) : QComboBox(parent) {
    Llena();
    connect(this, &QComboBox::activated, this, [this](int i) {
        const QString unidad = itemText(i);
        int causa = Causa(unidad);
        if (causa == 0 && FijaUnidad(unidad)) return;
        setCurrentIndex(findText(actual_));
        if (causa == 0) causa = Causa(RaizDe(unidad));
        emit Fallo(unidad, causa != 0 ? causa : EACCES);
    });
}

void ListaUnidades::Llena() {
    QStringList raices{QStringLiteral("/")};
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes())
        if (s.isValid() && s.isReady() && !raices.contains(s.rootPath())) raices << s.rootPath();
    std::sort(raices.begin() + 1, raices.end());
    addItems(raices);
}

QString ListaUnidades::RaizDe(const QString& ruta) {
    const QStorageInfo s(ruta);
    return s.isValid() ? s.rootPath() : QStringLiteral("/");
}

QString ListaUnidades::Unidad() const { return actual_; }

bool ListaUnidades::FijaUnidad(const QString& ruta) {
    const QString raiz = RaizDe(ruta);
    if (!QDir(raiz).isReadable()) return false;
    int i = findText(raiz);
    if (i < 0) {
        addItem(raiz);
        i = count() - 1;
    }
    setCurrentIndex(i);
    if (raiz != actual_) {
        actual_ = raiz;
        emit Cambio(raiz);
    }
    return true;
}

// ---------------------------------------------------------------- folders

ListaCarpetas::ListaCarpetas(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(8);
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) { Elige(item); });
}

void ListaCarpetas::Elige(QTreeWidgetItem* item) {
    // The list is rebuilt once the activation is over: its items are still in use now.
    if (!item) return;
    const QString ruta = item->data(0, kRolRuta).toString();
    QMetaObject::invokeMethod(
        this, [this, ruta] { FijaPath(ruta); }, Qt::QueuedConnection);
}

bool ListaCarpetas::FijaPath(const QString& carpeta) {
    const QDir dir(carpeta);
    if (!dir.exists() || !dir.isReadable()) return false;
    const QString nuevo = dir.absolutePath();
    // Emptying the list takes the keyboard focus away from it; the user goes on typing here.
    const bool foco = hasFocus();
    clear();
    // The chain of folders from the root down to the chosen one, then its
    // subfolders one step further in.
    QStringList cadena;
    for (QDir d(nuevo);;) {
        cadena.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    QTreeWidgetItem* padre = nullptr;
    for (const QString& c : cadena) {
        auto* it = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(this);
        it->setText(0, QDir(c).isRoot() ? c : QFileInfo(c).fileName());
        it->setData(0, kRolRuta, c);
        it->setExpanded(true);
        padre = it;
    }
    setCurrentItem(padre);
    for (const QString& s : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* it = new QTreeWidgetItem(padre);
        it->setText(0, s);
        it->setData(0, kRolRuta, dir.absoluteFilePath(s));
    }
    if (padre) padre->setExpanded(true);
    if (foco) setFocus();
    if (nuevo != path_) {
        path_ = nuevo;
        emit Cambio(path_);
    }
    return true;
}

// ---------------------------------------------------------------- files

ListaArchivos::ListaArchivos(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListaArchivos::FijaPath(const QString& carpeta) {
    path_ = carpeta;
    Refresca();
}

void ListaArchivos::FijaPattern(const QString& patron) {
    patron_ = patron;
    Refresca();
}

void ListaArchivos::Refresca() {
    clear();
    if (path_.isEmpty()) return;
    const QStringList patrones = Patrones(patron_.isEmpty() ? QStringLiteral("*") : patron_);
    for (const QString& n : QDir(path_).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (Coincide(n, patrones)) addItem(n);
}

QString ListaArchivos::FileName() const {
    const QList<QListWidgetItem*> s = selectedItems();
    return s.isEmpty() ? QString() : s.first()->text();
}

bool ListaArchivos::Selecciona(const QString& nombre) {
    for (int i = 0; i < count(); ++i)
        if (item(i)->text().compare(nombre, Qt::CaseInsensitive) == 0) {
            setCurrentRow(i);
            item(i)->setSelected(true);
            return true;
        }
    return false;
}

QString BuscaArchivo(const QString& carpeta, const QString& nombre) {
    const QDir dir(carpeta);
    if (QFileInfo(dir.filePath(nombre)).isFile()) return dir.filePath(nombre);
    for (const QString& n : dir.entryList(QDir::Files, QDir::Name))
        if (n.compare(nombre, Qt::CaseInsensitive) == 0) return dir.filePath(n);
    return QString();
}
