#include "Rutinas.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QPointer>
#include <QScreen>
#include <QSqlError>
#include <QWidget>
#include <algorithm>

#include "BarradeEstadoZOV.h"
#include "ComboCodigo.h"
#include "Esquema.h"
#include "Grilla.h"
#include "Teclas.h"
#include "Vb.h"

namespace {
constexpr int kTwipsPorPixel = 15;
QPointer<QWidget> g_principal;

int MitadHaciaAbajo(int n) { return n >= 0 ? n / 2 : -((-n + 1) / 2); }
}  // namespace

int PixelesDeTwips(int twips) { return twips / kTwipsPorPixel; }

void FijaVentanaPrincipal(QWidget* principal) { g_principal = principal; }
QWidget* VentanaPrincipal() { return g_principal.data(); }

void CentraEnMDI(QWidget* principal, QWidget* ventana) {
    if (!principal || !ventana) return;
    // A window laid out by its contents and never sized takes its natural
    // size only when shown: centre it by that size, not by the default one.
    if (!ventana->testAttribute(Qt::WA_Resized) && ventana->layout()) {
        ventana->ensurePolished();
        ventana->adjustSize();
    }
    int x = principal->x() + MitadHaciaAbajo(principal->width() - ventana->width());
    int y = principal->y() + MitadHaciaAbajo(principal->height() - ventana->height());
    // Our windows are top-level, not clipped children of the main one: a
    // window wider or taller than the main window starts at the screen's
    // edge instead of off the screen.
    if (const QScreen* pantalla = principal->screen()) {
        const QRect area = pantalla->availableGeometry();
        x = std::max(x, area.left());
        y = std::max(y, area.top());
    }
    ventana->move(x, y);
}

void CentraForm(QWidget* ventana) { CentraEnMDI(VentanaPrincipal(), ventana); }

void UbicaForm(QWidget* ventana, int left, int top, int height, int width) {
    if (!ventana) return;
    ventana->setWindowState(Qt::WindowNoState);
    ventana->setGeometry(PixelesDeTwips(left), PixelesDeTwips(top), PixelesDeTwips(width),
                         PixelesDeTwips(height));
}

ErrorSQL RefrescaData(Grilla* grilla, const QString& fuente, const QVariantList& valores) {
    const QString f = fuente.trimmed();
    QString sql = f;
    if (!f.contains(u' ')) {
        // A bare record source is a table name: only a known table is read.
        if (!Esquema::EsTabla(f)) return ErrorSQL{3078, DescripcionJet(3078)};
        sql = QStringLiteral("SELECT * FROM ") + f;
    }
    if (grilla->FijaConsulta(dbBase.Conexion(), sql, valores)) return {};
    return BaseDatos::ErrorDe(grilla->UltimoErrorSql(), sql);
}

void ActualizaBarra(const QString& sRuc, const QString& sRazon, const QString& sPeriodo,
                    const QString& sFormulario) {
    BarradeEstadoZOV* barra = BarradeEstadoZOV::Principal();
    if (!barra) return;
    barra->setEsruc(1);
    barra->setNumdoc(sRuc);
    barra->setRazonsocial(sRazon);
    barra->setPeriodo_ejercicio(sPeriodo);
    barra->setFormulario(sFormulario);
}

int AnchoCaracter(QWidget* ventana) {
    static const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetrics fm(ventana ? ventana->font() : QFont());
    return fm.horizontalAdvance(letras) / 52;
}

void AnchoCombo(QWidget* ventana, QComboBox* combo, int n) {
    if (!combo) return;
    // The list is never narrower than the combo itself.
    ComboCodigo::FijaAnchoLista(combo, AnchoCaracter(ventana) * (n - 2));
}

void AjustaAnchoCombo(QWidget* ventana, QComboBox* combo) {
    if (!combo) return;
    int mayor = 0;
    for (int i = 0; i < combo->count(); ++i) mayor = qMax(mayor, int(combo->itemText(i).size()));
    AnchoCombo(ventana, combo, mayor);
}

int AnchoLista(QComboBox* combo) { return ComboCodigo::AnchoListaPedido(combo); }

void FondoCaja(QWidget* control, bool blanco) {
    if (!control) return;
    QPalette p = control->palette();
    p.setColor(QPalette::Base, blanco ? QColor(Qt::white) : p.color(QPalette::Button));
    control->setPalette(p);
}

void PasaTab(const QString& texto) {
    if (texto == QLatin1String("TAB")) Teclas::EnviaTab(nullptr);
}

QString FormatoFecha(const QString& texto) {
    if (texto.isEmpty()) return texto;
    const QDate d(Vb::Mid(texto, 1, 4).toInt(), Vb::Mid(texto, 5, 2).toInt(), Vb::Mid(texto, 7, 2).toInt());
    return d.isValid() ? Vb::FechaDMA(d) : QString();
}
