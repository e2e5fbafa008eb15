#include "VentanaZov.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Anfitrion.h"
#include "Envio.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Perfil.h"
#include "Programas.h"
#include "Vb.h"

namespace Anfitrion {

std::vector<Contribuyente> ContribuyentesVisibles(BaseDatos& base, const QString& usuario) {
    const QVariant tipo = base.Valor(QStringLiteral("SELECT tipo FROM CLAVES WHERE Usuario=?"), {usuario});
    const bool todos = tipo.isValid() && tipo.toString().trimmed() == QStringLiteral("0");
    QString sql = QStringLiteral("SELECT DOC_ID_D, NOMBRE, USUARIO FROM CONT WHERE TIP_DOC_D=6");
    QVariantList valores;
    if (!todos) {
        sql += QStringLiteral(" AND USUARIO=?");
        valores << usuario;
    }
    sql += QStringLiteral(" ORDER BY NOMBRE");
    std::vector<Contribuyente> r;
    QSqlQuery q = base.Consulta(sql, valores);
    while (q.next()) r.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    return r;
}

}  // namespace Anfitrion

namespace {
QTableWidget* Grilla(const char* nombre, const QStringList& titulos) {
    auto* g = new QTableWidget(0, titulos.size());
    g->setObjectName(QString::fromLatin1(nombre));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    return g;
}

// The column widths, fixed when the window is built so that a refresh never
// changes them: each column fits its heading and the widest text it shows
// (muestras), and the column `resto` takes the room left.
void FijaAnchos(QTableWidget* g, const QStringList& muestras, int resto) {
    QHeaderView* h = g->horizontalHeader();
    const QFontMetrics fm(g->font());
    const int margen = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1) + 8;
    for (int c = 0; c < g->columnCount(); ++c) {
        if (c == resto) {
            h->setSectionResizeMode(c, QHeaderView::Stretch);
            continue;
        }
        g->setColumnWidth(c, qMax(h->sectionSizeHint(c), fm.horizontalAdvance(muestras.value(c)) + margen));
    }
}

QPushButton* Boton(const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

void PonFila(QTableWidget* g, const QStringList& celdas, const QString& dato = QString()) {
    const int fila = g->rowCount();
    g->insertRow(fila);
    for (int c = 0; c < celdas.size(); ++c) {
        auto* item = new QTableWidgetItem(celdas[c]);
        if (c == 0) item->setData(Qt::UserRole, dato);
        g->setItem(fila, c, item);
    }
}
}  // namespace

VentanaZov::VentanaZov(const QString& carpetaProgramas, QWidget* padre)
    : QMainWindow(padre), carpeta_(carpetaProgramas) {
    lanzador_ = [](const QString& p, const QStringList& a, QString* e) { return Anfitrion::Lanza(p, a, e); };
    reloj_ = [] { return QDateTime::currentDateTime(); };
    ArmaVentana();
}

void VentanaZov::ArmaVentana() {
    // The module recognises its host by this exact title.
    setWindowTitle(QStringLiteral("ZOV"));
    setObjectName(QStringLiteral("frmZOV"));
    auto* centro = new QWidget(this);
    auto* v = new QVBoxLayout(centro);
    lblUsuario_ = new QLabel(centro);
    lblUsuario_->setObjectName(QStringLiteral("lblUsuario"));
    v->addWidget(lblUsuario_);
    v->addWidget(new QLabel(QStringLiteral("Contribuyentes"), centro));
    grdContribuyentes_ = Grilla("grdContribuyentes", {QStringLiteral("RUC"), QStringLiteral("Razón Social"),
                                                      QStringLiteral("Usuario")});
    // A RUC, the business name in the room left, a user name.
    FijaAnchos(grdContribuyentes_, {QStringLiteral("99999999999"), QString(), QStringLiteral("MMMMMMMMMM")},
               1);
    v->addWidget(grdContribuyentes_, 3);
    v->addWidget(new QLabel(QStringLiteral("Declaraciones del formulario %1, ejercicio %2")
                                .arg(QString::fromLatin1(kCodFormulario), QString::fromLatin1(kEjercicio)),
                            centro));
    grdDeclaraciones_ = Grilla("grdDeclaraciones", {QStringLiteral("Situación"), QStringLiteral("Correl"),
                                                    QStringLiteral("Estado / N. Orden"),
                                                    QStringLiteral("Fecha"), QStringLiteral("Control")});
    FijaAnchos(grdDeclaraciones_,
               {QStringLiteral("Enviada"), QStringLiteral("999"), QStringLiteral("Inconsistente"),
                QStringLiteral("99/99/9999 99:99:99")},
               4);
    v->addWidget(grdDeclaraciones_, 2);
    auto* botones = new QHBoxLayout;
    cmdModulo_ =
        Boton("cmdModulo", QStringLiteral("&Formulario %1").arg(QString::fromLatin1(kCodFormulario)));
    cmdEnviar_ = Boton("cmdEnviar", QStringLiteral("&Enviar"));
    cmdResumen_ = Boton("cmdResumen", QStringLiteral("&Resumen"));
    cmdVerificar_ = Boton("cmdVerificar", QStringLiteral("&Verificar"));
    auto* cmdActualizar = Boton("cmdActualizar", QStringLiteral("A&ctualizar"));
    auto* cmdSalir = Boton("cmdSalir", QStringLiteral("&Salir"));
    for (QPushButton* b : {cmdModulo_, cmdEnviar_, cmdResumen_, cmdVerificar_, cmdActualizar, cmdSalir})
        botones->addWidget(b);
    v->addLayout(botones);
    setCentralWidget(centro);
    resize(820, 560);

    connect(cmdModulo_, &QPushButton::clicked, this, &VentanaZov::EjecutaModulo);
    connect(cmdEnviar_, &QPushButton::clicked, this, &VentanaZov::EnviaSeleccionada);
    connect(cmdResumen_, &QPushButton::clicked, this, &VentanaZov::EjecutaResumen);
    connect(cmdVerificar_, &QPushButton::clicked, this, &VentanaZov::EjecutaVerificacion);
    connect(cmdActualizar, &QPushButton::clicked, this, &VentanaZov::Refresca);
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    connect(grdContribuyentes_, &QTableWidget::itemSelectionChanged, this, [this] { CargaDeclaraciones(); });
    connect(grdDeclaraciones_, &QTableWidget::itemSelectionChanged, this, [this] { ActualizaBotones(); });
}

bool VentanaZov::Carga() {
    usuario_ = Perfil::LeeValor(QStringLiteral("SysUser"));
    ErrorSQL e;
    const QString ruta = Anfitrion::RutaBaseIni();
    if (!base_.Abre(ruta, &e)) {
        Mensajes::Error(Anfitrion::TextoSinBase(ruta, e), windowTitle());
        return false;
    }
    lblUsuario_->setText(QStringLiteral("Usuario: %1").arg(usuario_));
    Refresca();
    return true;
}

void VentanaZov::changeEvent(QEvent* e) {
    // Coming back from the module: its saves show at once.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && base_.EstaAbierta()) Refresca();
    QMainWindow::changeEvent(e);
}

void VentanaZov::Refresca() {
    const QString ruc = RucActual();
    CargaContribuyentes();
    for (int f = 0; f < grdContribuyentes_->rowCount(); ++f)
        if (grdContribuyentes_->item(f, 0)->text() == ruc) grdContribuyentes_->selectRow(f);
    if (grdContribuyentes_->currentRow() < 0 && grdContribuyentes_->rowCount() > 0)
        grdContribuyentes_->selectRow(0);
    CargaDeclaraciones();
}

void VentanaZov::CargaContribuyentes() {
    const QSignalBlocker bloqueo(grdContribuyentes_);
    grdContribuyentes_->setRowCount(0);
    for (const auto& c : Anfitrion::ContribuyentesVisibles(base_, usuario_))
        PonFila(grdContribuyentes_, {c.ruc, c.nombre, c.usuario});
}

void VentanaZov::CargaDeclaraciones() {
    const QSignalBlocker bloqueo(grdDeclaraciones_);
    grdDeclaraciones_->setRowCount(0);
    const QString ruc = RucActual();
    if (!ruc.isEmpty()) {
        const QVariantList clave = {ruc, QString::fromLatin1(kEjercicio),
                                    QString::fromLatin1(kCodFormulario)};
        const QString donde =
            QStringLiteral(" WHERE doc_id_d=? AND tip_doc_d=6 AND periodo=? AND formulario=?");
        QSqlQuery q = base_.Consulta(QStringLiteral("SELECT estado, fec_pro FROM CAB") + donde, clave);
        if (q.next())
            PonFila(grdDeclaraciones_, {QStringLiteral("Grabada"), QString(),
                                        q.value(0).toInt() == 0 ? QStringLiteral("Consistente")
                                                                : QStringLiteral("Inconsistente"),
                                        q.value(1).toString(), QString()});
        QSqlQuery h = base_.Consulta(QStringLiteral("SELECT correl, norden, fec_env, control FROM HCAB") +
                                         donde + QStringLiteral(" ORDER BY fec_env DESC"),
                                     clave);
        while (h.next()) {
            const QString fecha = h.value(2).toString();
            PonFila(grdDeclaraciones_,
                    {QStringLiteral("Enviada"), h.value(0).toString(),
                     h.value(1).isNull() ? QString() : h.value(1).toString(),
                     Vb::IsoADma(fecha) + u' ' + fecha.mid(11, 8), h.value(3).toString()},
                    h.value(0).toString());
        }
    }
    if (grdDeclaraciones_->rowCount() > 0) grdDeclaraciones_->selectRow(0);
    ActualizaBotones();
}

void VentanaZov::ActualizaBotones() {
    const int fila = grdDeclaraciones_->currentRow();
    const bool hay = fila >= 0;
    cmdEnviar_->setEnabled(hay && CorrelActual().isEmpty());
    cmdResumen_->setEnabled(hay);
    cmdVerificar_->setEnabled(hay);
}

QString VentanaZov::RucActual() const {
    const int f = grdContribuyentes_->currentRow();
    return f < 0 ? QString() : grdContribuyentes_->item(f, 0)->text();
}

QString VentanaZov::CorrelActual() const {
    const int f = grdDeclaraciones_->currentRow();
    return f < 0 ? QString() : grdDeclaraciones_->item(f, 0)->data(Qt::UserRole).toString();
}

void VentanaZov::EjecutaModulo() {
    const QString programa = Anfitrion::RutaPrograma(carpeta_, QStringLiteral("morvel"));
    QString error = QStringLiteral("No se encontró el programa morvel en %1").arg(carpeta_);
    if (programa.isEmpty() || !lanzador_(programa, {}, &error)) Mensajes::Error(error, windowTitle());
}

void VentanaZov::EnviaSeleccionada() {
    const QString ruc = RucActual();
    if (ruc.isEmpty() || !CorrelActual().isEmpty()) return;
    Anfitrion::ResultadoEnvio r;
    QString error;
    if (!Anfitrion::EnviaDeclaracion(base_, ruc, reloj_(), &r, &error)) {
        Mensajes::Error(error, windowTitle());
        return;
    }
    Mensajes::Informacion(QStringLiteral("Declaración enviada con el correlativo %1.\nNúmero de orden: %2")
                              .arg(r.correl, r.numeroOrden),
                          windowTitle());
    Refresca();
}

void VentanaZov::EjecutaPrograma(const QString& nombre) {
    QString linea, error;
    if (!Anfitrion::LineaDeDeclaracion(base_, RucActual(), CorrelActual(), &linea, &error)) {
        Mensajes::Error(error, windowTitle());
        return;
    }
    const QString programa = Anfitrion::RutaPrograma(carpeta_, nombre);
    error = QStringLiteral("No se encontró el programa %1 en %2").arg(nombre, carpeta_);
    if (programa.isEmpty() || !lanzador_(programa, {linea}, &error)) Mensajes::Error(error, windowTitle());
}
