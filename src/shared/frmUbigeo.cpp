#include "frmUbigeo.h"

#include <QApplication>
#include <QPushButton>

#include "Base.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Rutinas.h"
#include "UbigeoZOV.h"
#include "Vb.h"

namespace {
constexpr int kTwipsPorPixel = 15;

// The host's message 39, read from its ERROR table.
QString MensajeSinUbigeo() {
    return Vb::Texto(dbBase.Valor(QStringLiteral("SELECT DescError FROM ERROR WHERE CodError = ?"),
                                  {QStringLiteral("0039")}));
}
}  // namespace

frmUbigeo::frmUbigeo(QWidget* parent) : Ventana(parent) {
    setObjectName(QStringLiteral("frmUbigeo"));
    // A caption of its own, which the zone caller replaces with its zone's.
    setWindowTitle(QStringLiteral("Ubigeo"));
    // No control box: the dialog is left through its two buttons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(4635 / kTwipsPorPixel, 3705 / kTwipsPorPixel);
    UbigeoZOV1 = new UbigeoZOV(this);
    UbigeoZOV1->setObjectName(QStringLiteral("UbigeoZOV1"));
    // The picker is as wide as the window (not wider), so that its lists and
    // their arrows are seen whole.
    UbigeoZOV1->setGeometry(0, 0, 4635 / kTwipsPorPixel, 2985 / kTwipsPorPixel);
    UbigeoZOV1->selamazonia = QStringLiteral("T");
    UbigeoZOV1->selfrontera = QStringLiteral("T");
    const char* textos[2] = {"&Aceptar", "&Cancelar"};
    const int izquierda[2] = {1800, 3120};
    for (int i = 0; i < 2; ++i) {
        cmdAccion[i] = new QPushButton(QString::fromUtf8(textos[i]), this);
        cmdAccion[i]->setObjectName(QStringLiteral("cmdAccion(%1)").arg(i));
        cmdAccion[i]->setAutoDefault(false);
        cmdAccion[i]->setGeometry(izquierda[i] / kTwipsPorPixel, 3180 / kTwipsPorPixel, 1305 / kTwipsPorPixel,
                                  375 / kTwipsPorPixel);
        connect(cmdAccion[i], &QPushButton::clicked, this, [this, i] { cmdAccion_Click(i); });
    }
}

void frmUbigeo::Form_Load() {
    UbigeoZOV1->FijaBase(dbBase.Conexion());
    if (bUbigeoDetalle) {
        UbigeoZOV1->setCodigoubigeo(sUbigeoCodigo);
        return;
    }
    const struct {
        const char* zona;
        const char* mascara;
        const char* letra;
    } zonas[] = {{"1", "1000000000", "T"}, {"2", "0100000000", "A"}};
    for (const auto& z : zonas) {
        if (sZonaUbigeo != QLatin1String(z.zona)) continue;
        const QString mascara = QLatin1String(z.mascara);
        UbigeoZOV1->zonafrontera = mascara;
        UbigeoZOV1->regionamazonia = mascara;
        UbigeoZOV1->selfrontera = QStringLiteral("A");
        UbigeoZOV1->selamazonia = QLatin1String(z.letra);
        UbigeoZOV1->zonafrontera = mascara;
        UbigeoZOV1->regionamazonia = mascara;
    }
    if (!sUbigeoZona.isEmpty()) UbigeoZOV1->setCodigoubigeo(sUbigeoZona);
}

void frmUbigeo::cmdAccion_Click(int index) {
    if (index == 1) {
        reject();
        return;
    }
    // The picked code is written before it is tested, so an empty pick
    // followed by "&Cancelar" returns an empty code.
    const QString codigo = UbigeoZOV1->codigoubigeo();
    if (bUbigeoDetalle)
        sUbigeoCodigo = codigo;
    else
        sUbigeoZona = codigo;
    if (codigo.isEmpty()) {
        Mensajes::Muestra(MensajeSinUbigeo(), Msg::Aceptar | Msg::Critico, windowTitle());
        return;
    }
    if (bUbigeoDetalle) sUbigeoDescripcion = UbigeoZOV1->descripcionubigeo();
    accept();
}

void MuestraUbigeo(const QString& caption, QWidget* llamador) {
    QWidget* ventana = llamador ? llamador->window() : QApplication::activeWindow();
    frmUbigeo dlg(ventana);
    dlg.Carga();
    if (!caption.isEmpty()) dlg.setWindowTitle(caption);
    // Over the window that asked for it, not in a corner of the screen.
    CentraEnMDI(ventana, &dlg);
    Ventanas::MuestraModal(&dlg);
}
