#include "UbigeoZOV.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSqlQuery>

namespace {
struct Nivel {
    const char* numero;
    int largo;   // characters of the code
    int nombre;  // characters of Funcion that make the name
    const char* control;
    const char* etiqueta;
};
const Nivel kNiveles[3] = {{"030", 2, 26, "cboDepartamento", "Departamento"},
                           {"031", 4, 26, "cboProvincia", "Provincia"},
                           {"001", 6, 31, "cboDistrito", "Distrito"}};
}  // namespace

UbigeoZOV::UbigeoZOV(QWidget* parent) : QWidget(parent) {
    auto* grilla = new QGridLayout(this);
    for (int i = 0; i < 3; ++i) {
        listas_[i] = new QComboBox(this);
        listas_[i]->setObjectName(QLatin1String(kNiveles[i].control));
        grilla->addWidget(new QLabel(QLatin1String(kNiveles[i].etiqueta), this), i, 0);
        grilla->addWidget(listas_[i], i, 1);
    }
    grilla->setColumnStretch(1, 1);  // the lists take the width the names need
    for (int i = 0; i < 2; ++i)
        connect(listas_[i], &QComboBox::currentIndexChanged, this, [this, i](int) {
            Llena(i + 1, listas_[i]->currentData().toString());
            if (i == 0) Llena(2, QString());
            emit Cambio();
        });
    connect(listas_[2], &QComboBox::currentIndexChanged, this, &UbigeoZOV::Cambio);
}

QComboBox* UbigeoZOV::Lista(int nivel) const { return nivel >= 0 && nivel < 3 ? listas_[nivel] : nullptr; }

void UbigeoZOV::FijaBase(const QSqlDatabase& db) {
    db_ = db;
    Llena(0, QString());
}

void UbigeoZOV::Llena(int nivel, const QString& prefijo) {
    QComboBox* c = listas_[nivel];
    const QSignalBlocker b(c);
    c->clear();
    if (nivel > 0 && prefijo.isEmpty()) return;
    const Nivel& n = kNiveles[nivel];
    QSqlQuery q(db_);
    q.prepare(
        QStringLiteral("SELECT trim(Argumento), substr(Funcion, 1, ?) FROM PARAM WHERE Numero = ? "
                       "AND length(trim(Argumento)) = ? AND substr(trim(Argumento), 1, ?) = ? "
                       "ORDER BY trim(Argumento)"));
    q.addBindValue(n.nombre);
    q.addBindValue(QLatin1String(n.numero));
    q.addBindValue(n.largo);
    q.addBindValue(prefijo.size());
    q.addBindValue(prefijo.isEmpty() ? QStringLiteral("") : prefijo);  // never Null: Null matches nothing
    if (!q.exec()) return;
    while (q.next()) c->addItem(q.value(1).toString().trimmed(), q.value(0).toString());
    c->setCurrentIndex(-1);
}

void UbigeoZOV::Elige(int nivel, const QString& codigo) {
    listas_[nivel]->setCurrentIndex(listas_[nivel]->findData(codigo));
}

QString UbigeoZOV::codigoubigeo() const {
    return listas_[2]->currentIndex() < 0 ? QString() : listas_[2]->currentData().toString();
}

void UbigeoZOV::setCodigoubigeo(const QString& codigo) {
    const QString c = codigo.trimmed();
    Elige(0, c.left(2));
    Elige(1, listas_[0]->currentIndex() < 0 ? QString() : c.left(4));
    Elige(2, listas_[1]->currentIndex() < 0 || c.size() != 6 ? QString() : c);
}

QString UbigeoZOV::descripcionubigeo() const {
    if (codigoubigeo().isEmpty()) return QString();
    return listas_[0]->currentText() + u'-' + listas_[1]->currentText() + u'-' + listas_[2]->currentText();
}
