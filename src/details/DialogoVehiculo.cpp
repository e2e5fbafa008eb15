#include "DialogoVehiculo.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>

#include "CajaFecha.h"
#include "CajaImporte.h"
#include "ComboCodigo.h"
#include "CursorOcupado.h"
#include "Ejecucion.h"
#include "Globales.h"
#include "Llenado.h"
#include "Mensajes.h"
#include "OpcionSiNo.h"
#include "Rutinas.h"
#include "SustitutosVeh.h"
#include "Utilitarios.h"
#include "Validaciones.h"
#include "Vb.h"
#include "casillas/EntradaCasillas.h"
#include "casillas/EscritorCasillas.h"

using Casillas::FormatoTexto;

namespace {

const QString kMensajeCosto = QStringLiteral(
    "Sr. Contribuyente el Costo de Adquisición o Valor de Ingreso al Patrimonio es superior a 30 UIT. En "
    "estas "
    "condiciones no podrá identificar este vehículo. Si desea continuar dar clic en NO");
const QString kMensajeCantidad = QStringLiteral(
    "Sr. Contribuyente, de acuerdo a su nivel de ingresos no puede identificar un mayor número de vehículos. "
    "Si tiene "
    "otros vehículos designados a actividades de dirección, representación o administración marque la opción "
    "NO a la "
    "Pregunta de identificación.");

// The parameter code a combo item carries in its first two characters.
QString Codigo(const QComboBox* c) { return Vb::Left(c->currentText(), 2).trimmed(); }

QString Monto(const QLineEdit* e, const char* picture) {
    return FormatoTexto(e->text(), QString::fromLatin1(picture));
}

void Colorea(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

}  // namespace

const QStringList& DialogoVehiculo::CodigosCategoria() {
    static const QStringList k = {"A2", "A3", "A4", "B.13", "B.14"};
    return k;
}

DialogoVehiculo::DialogoVehiculo(Modo modo, QWidget* parent) : DialogoEntrada(parent), modo_(modo) {
    Construye();
    ConectaEventos();
    DefineReglas();
    config.ayuda = 1062;
    config.cargaConBandera = true;
    if (modo_ == Modo::Vehiculo) {
        for (int i = 0; i < 5; ++i) config.claves << QStringLiteral("optCategVeh(%1)").arg(i);
        config.claves << QStringLiteral("txtPlaca");
    }
    MarcaCambios({{"txtPlaca", Evento::Texto},
                  {"txtMarca", Evento::Texto},
                  {"txtcosto", Evento::Tecla},
                  {"txtMonto(1)", Evento::Tecla},
                  {"txtMonto(2)", Evento::Tecla},
                  {"txtMonto(3)", Evento::Tecla},
                  {"txtMonto(4)", Evento::Tecla},
                  {"txtMonto(5)", Evento::Tecla}});
}

void DialogoVehiculo::DefineReglas() {
    const bool vehiculo = modo_ == Modo::Vehiculo;
    auto fecha = [this] { return mkeFecIng->Texto(); };
    const QString foco = QStringLiteral("mkeFecIng");
    reglas = {
        {[this] { return Categoria().isEmpty(); },
         QStringLiteral("Debe Seleccionar la Categoría del Vehículo.")},
        {[this] { return txtPlaca->text().trimmed().isEmpty(); },
         QStringLiteral("Debe Ingresar la placa del Vehículo"), QStringLiteral("txtPlaca")},
        {[fecha] { return fecha().contains(u'_'); }, QStringLiteral("Registre correctamente la fecha ."),
         foco},
        {[this, fecha] { return fecha() != CajaFecha::TextoVacio() && !mkeFecIng->EsFecha(); },
         QStringLiteral("La Fecha registrada no es Válida."), foco},
        {[fecha] {
             return !oUtilidad.FechaEnRango(fecha(), QStringLiteral("01/01/1950"),
                                            QStringLiteral("01/01/2500"));
         },
         QStringLiteral("La fecha registrada no es Válida."), foco},
        Regla::Prueba(
            [fecha] {
                return oUtilidad.FechaEnRango(fecha(), QStringLiteral("01/01/1950"),
                                              QStringLiteral("31/12/") + sEjercicio)
                           ? QString()
                           : QStringLiteral(
                                 "La fecha de ingreso al patrimonio no puede ser mayor al 31/12/") +
                                 sEjercicio;
            },
            foco),
        {[this, fecha] { return !ValidaFechaNoFutura(fecha(), Hoy()); },
         QStringLiteral("La fecha de ingreso al patrimonio no puede ser mayor a la fecha actual"), foco},
        {[this] {
             return txtcosto->text().trimmed().isEmpty() ||
                    Vb::ValDec(Monto(txtcosto, "############")).EsCero();
         },
         QStringLiteral("El costo de adquisición debe ser mayor  a cero 0. "), QStringLiteral("txtcosto")},
        {[this] { return Codigo(cboCondicion).isEmpty(); },
         QStringLiteral("Debe seleccionar la condición del bien"), QStringLiteral("cboCondicion")},
        {[this] { return Codigo(cboActividad).isEmpty(); },
         QStringLiteral("Debe seleccionar la actividad a la que esta asignado"),
         QStringLiteral("cboActividad")},
    };
    if (vehiculo) {
        reglas.push_back(
            {[this] { return OptGastos->Indice() < 0; },
             QStringLiteral("Debe indicar si identifica a este vehículo a efectos de deducción de Gastos ")});
        reglas.push_back({[this] { return optSustituido->Indice() < 0; },
                          QStringLiteral("Debe indicar si el vehículo identificado ha sido sustituido")});
        reglas.push_back({[this] { return optSustituido->Elegido(1) && Codigo(cboSustitucion).isEmpty(); },
                          QStringLiteral("Debe seleccionar el motivo de sustitución"),
                          QStringLiteral("cboSustitucion")});
    }
    // Box 3 is hidden and never tested: a zero must be typed for an expense that does not exist.
    for (int i : {1, 2, 4, 5})
        reglas.push_back(Regla::Prueba([this, i] {
            return txtMonto[i]->text().trimmed().isEmpty()
                       ? QStringLiteral("Los ") + lblgasto[i]->text() +
                             QStringLiteral(" deben ser mayor o igual a cero 0. ")
                       : QString();
        }));
    reglas.push_back({[this] { return Monto(txtMonto[6], "############").size() > 15; },
                      QStringLiteral("El total de gastos contabilizados excede el máximo permitido ")});
    if (vehiculo) {
        // The cost limit, shown as the deduction question shows it.
        reglas.push_back({[this] {
                              if (!OptGastos->Elegido(1) || ValidaDedGastos()) return false;
                              Mensajes::Muestra(kMensajeCosto, Msg::Informacion);
                              OptGastos->FijaValor(QString());
                              return true;
                          },
                          QString()});
    } else {
        reglas.push_back(
            {[this] { return Categoria() == sCategoria && txtPlaca->text().trimmed() == sPlaca; },
             QStringLiteral("El vehículo que se sustituye no de debe ser el mismo que el sustituido"),
             QStringLiteral("txtPlaca")});
    }
}

QString DialogoVehiculo::Categoria() const {
    for (int i = 0; i < 5; ++i)
        if (optCategVeh[i]->isChecked()) return CodigosCategoria()[i];
    return QString();
}

void DialogoVehiculo::EligeCategoria(const QString& codigo) {
    const int i = CodigosCategoria().indexOf(codigo.trimmed());
    if (i >= 0) optCategVeh[i]->setChecked(true);
}

Decimal DialogoVehiculo::Costo() const { return Vb::ValDec(Monto(txtcosto, "###########0")); }

void DialogoVehiculo::SumaGastos() {
    Decimal suma;
    for (int i = 1; i <= 5; ++i) suma += Vb::ValDec(Monto(txtMonto[i], "############"));
    txtMonto[6]->setText(Vb::Formato(suma, QStringLiteral("###,###,###,###,###,##0")));
}

void DialogoVehiculo::Sustitucion(int indice) {
    const bool si = indice == 1;
    cboSustitucion->setEnabled(si);
    if (!si) cboSustitucion->setCurrentIndex(-1);
    fraSustitucion->setEnabled(si);
    txtSustituido->setEnabled(si);
    Colorea(txtSustituido, si ? QColor(0, 255, 255) : palette().color(QPalette::Button));
}

void DialogoVehiculo::Deduccion(int indice) {
    if (bCargando || modo_ != Modo::Vehiculo) return;
    if (indice == 0) {
        optSustituido->Boton(0)->setEnabled(false);
        optSustituido->Boton(1)->setEnabled(false);
        optSustituido->FijaValor(QStringLiteral("0"));
        return;
    }
    if (!ValidaDedGastos()) {
        Mensajes::Muestra(kMensajeCosto, Msg::Informacion);
        OptGastos->FijaValor(QString());
        return;
    }
    bool permitido = false;
    try {
        permitido = CalculaMaxVehPer();
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        OptGastos->FijaValor(QString());
        return;
    }
    if (permitido) {
        optSustituido->Boton(0)->setEnabled(true);
        optSustituido->Boton(1)->setEnabled(true);
    } else {
        Mensajes::Muestra(kMensajeCantidad, Msg::Informacion);
        OptGastos->FijaValor(QString());
    }
}

void DialogoVehiculo::LlenaCombos() {
    CursorOcupado ocupado;
    CargaComboLike(cboCondicion, QStringLiteral("600"), QStringLiteral("*"), 20, 1, false, 1);
    CargaComboLike(cboActividad, QStringLiteral("601"), QStringLiteral("*"), 20, 1, false, 1);
    if (modo_ == Modo::Vehiculo)
        CargaComboLike(cboSustitucion, QStringLiteral("606"), QStringLiteral("*"), 50, 1, false, 1);
    for (QComboBox* c : {static_cast<QComboBox*>(cboCondicion), static_cast<QComboBox*>(cboActividad),
                         static_cast<QComboBox*>(cboSustitucion)})
        c->setCurrentIndex(-1);
    AnchoCombo(this, cboCondicion, 60);
    AnchoCombo(this, cboActividad, 60);
    // Each description beside its combo has from the start the room of the
    // longest one and a little space before the edge: choosing an item never
    // narrows the boxes.
    const auto reserva = [](const ComboCodigo* c, QLabel* l, int largo) {
        int ancho = 0;
        for (int i = 0; i < c->count(); ++i)
            ancho = qMax(ancho, l->fontMetrics().horizontalAdvance(Vb::Mid(c->itemText(i), 17, largo).trimmed()));
        l->setMinimumWidth(ancho + l->fontMetrics().horizontalAdvance(QStringLiteral("  ")));
    };
    reserva(cboCondicion, lblCondicion, 20);
    reserva(cboActividad, lblactividad, 20);
    reserva(cboSustitucion, lblSustitucion, 100);
}

void DialogoVehiculo::Form_Load() {
    bCambio = false;
    DialogoEntrada::Form_Load();
    if (modo_ == Modo::Vehiculo) CargaCasillaDet();
    AnchoCombo(this, cboSustitucion, 60);
    if (bHistorico) SoloLectura();
    // The dialog opens at the size its rows ask for: left to itself it would
    // be held to two thirds of a small screen and squeeze its two-line labels.
    if (!testAttribute(Qt::WA_Resized)) resize(sizeHint().expandedTo(minimumSizeHint()));
}

bool DialogoVehiculo::DebeCargar() const { return modo_ == Modo::Sustituto || iAccion == 2; }

DialogoEntrada::Registro DialogoVehiculo::DefRegistro() {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVWvehic");
    r.soloNuevo = {{QStringLiteral("semana"), [] { return 0; }}};
    if (modo_ == Modo::Sustituto || bCargando) {
        // The row of the vehicle the form was opened for.
        r.claves = {{QStringLiteral("cod_categ"), [this] { return sCategoria; }},
                    {QStringLiteral("des_placa"), [this] { return sPlaca; }}};
    } else {
        r.claves = {{QStringLiteral("cod_categ"), [this] { return Categoria(); }},
                    {QStringLiteral("des_placa"), [this] { return txtPlaca->text(); }}};
    }
    auto monto = [this](int i) {
        return [this, i]() -> QVariant { return Monto(txtMonto[i], "###########0"); };
    };
    auto combo = [](ComboCodigo* c) { return [c]() -> QVariant { return Codigo(c); }; };
    const QString s = modo_ == Modo::Sustituto ? QStringLiteral("_sus") : QString();
    r.datos = {
        {QStringLiteral("fec_ing") + s, [this] { return FechaIso(mkeFecIng); }},
        {QStringLiteral("mto_adq") + s, [this]() -> QVariant { return Monto(txtcosto, "############"); }},
        {QStringLiteral("cod_condicion") + s, combo(cboCondicion)},
        {QStringLiteral("cod_actividad") + s, combo(cboActividad)},
        {QStringLiteral("mto_alquiler") + s, monto(1)},
        {QStringLiteral("mto_dep") + s, monto(2)},
        {QStringLiteral("mto_otros") + s, monto(4)},
        {QStringLiteral("mto_com") + s, monto(5)},
        {QStringLiteral("mto_gasto") + s, monto(6)},
    };
    if (modo_ == Modo::Sustituto) {
        r.datos.push_back({QStringLiteral("cod_categ_sus"), [this] { return Categoria(); }});
        r.datos.push_back({QStringLiteral("des_placa_sus"), [this] { return txtPlaca->text().trimmed(); }});
        r.datos.push_back({QStringLiteral("ind_sustitucion"), [] { return QStringLiteral("1"); }});
        return r;
    }
    r.datos.push_back({QStringLiteral("ind_ded_gasto"),
                       [this] { return OptGastos->Elegido(1) ? QStringLiteral("1") : QStringLiteral("0"); }});
    if (optSustituido->Elegido(1)) {
        r.datos.push_back({QStringLiteral("ind_sustitucion"), [] { return QStringLiteral("1"); }});
        r.datos.push_back({QStringLiteral("cod_motivo"), combo(cboSustitucion)});
        return r;
    }
    // Not substituted: what was entered of a substitute goes, but for its category and plate.
    r.datos.push_back({QStringLiteral("ind_sustitucion"), [] { return QStringLiteral("0"); }});
    for (const char* c : {"cod_motivo", "mto_adq_sus", "cod_condicion_sus", "cod_actividad_sus",
                          "mto_alquiler_sus", "mto_dep_sus", "mto_otros_sus", "mto_com_sus", "mto_gasto_sus"})
        r.datos.push_back({QString::fromLatin1(c), [] { return QString(""); }});
    r.datos.push_back({QStringLiteral("fec_ing_sus"), [] { return QVariant(); }});
    return r;
}

void DialogoVehiculo::CargaRegistro() {
    const QSqlRecord r = LeeRegistro(DefRegistro());
    if (r.isEmpty()) return;
    const QString s = modo_ == Modo::Sustituto ? QStringLiteral("_sus") : QString();
    auto valor = [&r](const QString& c) { return r.value(c); };
    auto texto = [&r](const QString& c) { return Vb::Texto(r.value(c)); };
    EligeCategoria(texto(QStringLiteral("cod_categ") + s));
    txtcosto->FijaImporte(texto(QStringLiteral("mto_adq") + s));
    txtPlaca->setText(texto(QStringLiteral("des_placa") + s));
    if (!valor(QStringLiteral("fec_ing") + s).isNull())
        mkeFecIng->FijaTexto(Vb::IsoADma(texto(QStringLiteral("fec_ing") + s)));
    if (modo_ == Modo::Vehiculo || !txtPlaca->text().trimmed().isEmpty()) {
        if (!valor(QStringLiteral("cod_actividad") + s).isNull())
            UbicaComboNumero(cboActividad, texto(QStringLiteral("cod_actividad") + s), 2);
        if (!valor(QStringLiteral("cod_condicion") + s).isNull())
            UbicaComboNumero(cboCondicion, texto(QStringLiteral("cod_condicion") + s), 2);
    }
    if (modo_ == Modo::Vehiculo) {
        const QString motivo = texto(QStringLiteral("cod_motivo"));
        if (!motivo.trimmed().isEmpty())
            UbicaComboNumero(cboSustitucion, Vb::Formato(motivo, QStringLiteral("0#")), 2);
        const QString sus = texto(QStringLiteral("ind_sustitucion")).trimmed();
        if (sus == QLatin1String("1") || sus == QLatin1String("0")) optSustituido->FijaValor(sus);
        const QString ded = texto(QStringLiteral("ind_ded_gasto")).trimmed();
        if (ded == QLatin1String("1")) OptGastos->FijaValor(ded);
        if (ded == QLatin1String("0")) {
            OptGastos->FijaValor(ded);
            optSustituido->Boton(0)->setEnabled(false);
            optSustituido->Boton(1)->setEnabled(false);
        }
    }
    const char* columnas[] = {nullptr,     "mto_alquiler", "mto_dep",  nullptr,
                              "mto_otros", "mto_com",      "mto_gasto"};
    for (int i : {1, 2, 4, 5, 6}) txtMonto[i]->FijaImporte(texto(QString::fromLatin1(columnas[i]) + s));
    if (modo_ == Modo::Vehiculo) txtSustituido->setText(TextoGastoSustituidos(sRuc));
}

void DialogoVehiculo::CargaCasillaDet() {
    try {
        const auto filas =
            Casillas::LeeCasillas(Casillas::TablaCasillas::TMPFQVWDET, sRuc, sEjercicio, {{712, 712}});
        if (filas.contains(712)) txtSustituido->setText(filas.value(712));
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
}

bool DialogoVehiculo::ExistePlacaSustituta() {
    const QVariant p =
        ValorOFalla(QStringLiteral("SELECT des_placa_sus FROM TMPFQVWvehic WHERE tip_doc_d = 6 AND "
                                   "doc_id_d = ? AND periodo = ? AND formulario = ? AND cod_categ = ? "
                                   "AND des_placa = ?"),
                    {sRuc, sEjercicio, sCodFormulario, Categoria(), txtPlaca->text()});
    return p.isValid() && !Vb::Texto(p).isEmpty();
}

void DialogoVehiculo::Aceptar() {
    if (bHistorico) return;
    if (!ValidaRegistro()) return;
    try {
        if (modo_ == Modo::Vehiculo && optSustituido->Elegido(1) && !ExistePlacaSustituta()) {
            Aviso(QStringLiteral("Debe ingresar el vehículo  que sustituye."));
            return;
        }
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        return;
    }
    const bool ok = EnTransaccion([this] {
        GrabaRegistro();
        if (modo_ == Modo::Vehiculo && iAccion == 2)
            Casillas::EscribeCasilla(Casillas::TablaCasillas::TMPFQVWDET, QStringLiteral("712"),
                                     txtSustituido->text(), sRuc, sEjercicio);
    });
    if (ok) Cierra();
}

void DialogoVehiculo::AbreSustituto() {
    if (modo_ != Modo::Vehiculo) return;
    if (!bHistorico) {
        if (!ValidaRegistro()) return;
        // The vehicle's row must exist before its substitute is written into it.
        if (!EnTransaccion([this] { GrabaRegistro(); })) return;
    }
    AbreDetalle(sRuc, 1, QStringLiteral("frmDetVehiculosSus"), QString(), QString(), bHistorico, sCorrel,
                {Categoria(), txtPlaca->text()});
    txtSustituido->setText(SumaGastoSustituidos(sRuc).Texto());
}

void DialogoVehiculo::SoloLectura() {
    // A sent copy is shown, never changed.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e != txtSustituido) e->setReadOnly(true);
    for (QWidget* w : std::initializer_list<QWidget*>{fraCategoria, cboCondicion, cboActividad,
                                                      cboSustitucion, OptGastos, optSustituido})
        w->setEnabled(false);
    cmdAccion[0]->hide();
}
