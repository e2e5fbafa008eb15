#include "frmDetalleSocios.h"

#include <QLineEdit>
#include <QSqlQuery>

#include "CajaFecha.h"
#include "ComboCodigo.h"
#include "Ejecucion.h"
#include "FiltrosEntrada.h"
#include "Globales.h"
#include "Llenado.h"
#include "Parametros.h"
#include "Rutinas.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {
const QString kConsolidado = QStringLiteral("CONSOLIDADO OTROS SOCIOS");
const QString kNumeroConsolidado = QStringLiteral("000000000000");
const QString kSupera = QStringLiteral("La cantidad ingresada supera el máximo permitido.");
const QString kDecimales = QStringLiteral("El Porcentaje debe ser máximo con 2 decimales.");
const QString kOrdenFechas = QStringLiteral(
    "La Fecha en que se constituye como socio, asociado, participacionista u otro no puede ser menor que la fecha de nacimiento.");

QString Ymd(const CajaFecha* c) {
    const QString t = c->Texto();
    return t.mid(6, 4) + t.mid(3, 2) + t.left(2);
}
bool MasDeDosDecimales(const QString& t) {
    const int p = t.indexOf(u'.');
    return p >= 0 && t.size() - (p + 1) > 2;
}
}  // namespace

frmDetalleSocios::frmDetalleSocios(QWidget* parent)
    : DialogoRegistro(QStringLiteral("Registro de Principales Socios"), QStringLiteral("Registro de Principales Socios"), parent) {
    cboTipoSocio240 = Lista(QStringLiteral("cboTipoSocio240"));
    CmbTipDoc245 = Lista(QStringLiteral("CmbTipDoc245"));
    txtDescDoc = Muestra(QStringLiteral("txtDescDoc"));
    txtNumDoc = NumeroDoc(QStringLiteral("txtNumDoc"), CmbTipDoc245);
    TxtAccion10 = NombreCaja(QStringLiteral("TxtAccion(10)"));
    MaskEdBox1 = Fecha(QStringLiteral("MaskEdBox1"));
    cboPais260 = Lista(QStringLiteral("cboPais260"));
    TxtValor265 = Texto(QStringLiteral("TxtValor(265)"), 6, [this](int t) { return FiltrosEntrada::ConPunto(t, TxtValor265->text()); });
    TxtValor265->setAlignment(Qt::AlignRight);
    TxtValor265->setMaximumWidth(100);
    MaskEdBox2 = Fecha(QStringLiteral("MaskEdBox2"));
    Renglon(QStringLiteral("Tipo de Socio :"), cboTipoSocio240);
    Renglon(QStringLiteral("Tipo de Documento :"), CmbTipDoc245, txtDescDoc);
    Renglon(QStringLiteral("Número de Documento :"), txtNumDoc);
    Renglon(QStringLiteral("Nombre o Razón Social :"), TxtAccion10);
    Renglon(QStringLiteral("Fecha de Nacimiento :"), MaskEdBox1);
    Renglon(QStringLiteral("País de Residencia :"), cboPais260);
    Renglon(QStringLiteral("Porcentaje de Participación :"), TxtValor265);
    Renglon(QStringLiteral("Fecha en que se Constituye como Socio :"), MaskEdBox2);
    Botones(QStringLiteral("&Grabar"), QStringLiteral("&Salir"), QStringLiteral("cmdAccion(0)"), QStringLiteral("cmdAccion(1)"));
    // The number waits for a document type, the country for a non-domiciled partner.
    Bloquea(txtNumDoc);
    Bloquea(cboPais260);
    connect(cboTipoSocio240, &QComboBox::currentIndexChanged, this, [this] { TipoSocio_Click(); });
    connect(CmbTipDoc245, &QComboBox::currentIndexChanged, this, [this] { TipoDoc_Click(); });
    connect(TxtValor265, &QLineEdit::textChanged, this, [this] { Porcentaje_Change(); });
    connect(MaskEdBox1, &QLineEdit::textChanged, this, [this] { Fecha_Change(MaskEdBox1, MaskEdBox2); });
    connect(MaskEdBox2, &QLineEdit::textChanged, this, [this] { Fecha_Change(MaskEdBox2, MaskEdBox1); });
    config.ayuda = 1072;
    config.primerControl = QStringLiteral("cboTipoSocio240");
    config.cargaConBandera = false;
    config.claves = {QStringLiteral("cboTipoSocio240"), QStringLiteral("CmbTipDoc245"), QStringLiteral("txtNumDoc")};
    MarcaCambios({{"TxtAccion(10)", Evento::Tecla, true}, {"cboPais260", Evento::Eleccion, true}});
    const auto lleno = [](const CajaFecha* c) { return !c->Vacia(); };
    const auto numero = [this] { return txtNumDoc->text().trimmed(); };
    const auto porcentaje = [this] { return Vb::ValDec(TxtValor265->text().trimmed()); };
    reglas = {
        {[this] { return TipoSocio() != QLatin1String("05") && CodigoDoc() == QLatin1String("99"); },
         QStringLiteral("El tipo de documento del socio es inválido")},
        {[this, numero] {
             return CodigoDoc() == QLatin1String("06") && !numero().isEmpty() &&
                    (!ValidaNumDoc(QStringLiteral("06"), numero()) || !oUtilidad.ValidaRuc(numero()));
         },
         QStringLiteral("El RUC no es Válido."), QStringLiteral("txtNumDoc")},
        {[this] { return CodigoDoc() == QLatin1String("01") && txtNumDoc->text().size() != 8; },
         QStringLiteral("El DNI debe ser de 8 dígitos."), QStringLiteral("txtNumDoc")},
        {[this, lleno, numero] {
             const bool algo = !TipoSocio().isEmpty() || !TxtAccion10->text().trimmed().isEmpty() || !CodigoDoc().isEmpty() ||
                               !numero().isEmpty() || !Pais().isEmpty() || !TxtValor265->text().trimmed().isEmpty() ||
                               lleno(MaskEdBox1) || lleno(MaskEdBox2);
             const bool todo = !TipoSocio().isEmpty() && !TxtAccion10->text().trimmed().isEmpty() &&
                               (!CodigoDoc().isEmpty() || !CmbTipDoc245->isEnabled()) && (!numero().isEmpty() || !txtNumDoc->isEnabled()) &&
                               (!Pais().isEmpty() || !cboPais260->isEnabled()) && !TxtValor265->text().trimmed().isEmpty() &&
                               (lleno(MaskEdBox1) || !MaskEdBox1->isEnabled()) && lleno(MaskEdBox2);
             return algo && !todo;
         },
         QStringLiteral("Debe consignar toda la información del principal socio, asociado, participacionista u otros."),
         QStringLiteral("cboTipoSocio240"), Msg::Critico, true},
        {[this, lleno] { return lleno(MaskEdBox1) && (!MaskEdBox1->EsFecha() || !ValidaFechaMinima(MaskEdBox1)); },
         QStringLiteral("La Forma de ingresar la fecha es incorrecta."), QStringLiteral("MaskEdBox1")},
        {[this, lleno] {
             return lleno(MaskEdBox1) && !oUtilidad.FechaEnRango(MaskEdBox1->Texto(), QStringLiteral("01/01/1900"), QStringLiteral("31/12/") + sEjercicio);
         },
         QStringLiteral("La fecha de nacimiento registrada no es Válida."), QStringLiteral("MaskEdBox1")},
        {[this, lleno] { return lleno(MaskEdBox2) && (!MaskEdBox2->EsFecha() || !ValidaFechaMinima(MaskEdBox2)); },
         QStringLiteral("La Fecha en que se constituye como socio no es Válida."), QStringLiteral("MaskEdBox2")},
        {[this] { return !oUtilidad.FechaEnRango(MaskEdBox2->Texto(), QStringLiteral("01/01/1900"), QStringLiteral("31/12/") + sEjercicio); },
         QStringLiteral("La fecha en que se constituye como socio no es Válida."), QStringLiteral("MaskEdBox2"), Msg::Critico, true},
        {[this] { return Ymd(MaskEdBox1) != QLatin1String("________") && Ymd(MaskEdBox1) > Ymd(MaskEdBox2); }, kOrdenFechas},
        {[porcentaje] { return porcentaje() > Decimal(100); }, kSupera},
        {[porcentaje] { return porcentaje().EsCero(); }, QStringLiteral("El Porcentaje no puede ser 0%.")},
        {[this] { return MasDeDosDecimales(TxtValor265->text()); }, kDecimales},
        {[this, porcentaje] { return TipoSocio() == QLatin1String("05") && porcentaje() == Decimal(100); },
         QStringLiteral("Sr. Contribuyente, debe registrar de manera obligatoria a los 100 principales socios o a quienes "
                        "representen el 80% de la participación.")},
    };
}

QString frmDetalleSocios::TipoSocio() const { return cboTipoSocio240->CodigoFinal(); }
QString frmDetalleSocios::CodigoDoc() const { return CmbTipDoc245->currentText().left(2).trimmed(); }
QString frmDetalleSocios::Pais() const { return cboPais260->currentIndex() < 0 ? QString() : cboPais260->currentText().right(4).trimmed(); }
bool frmDetalleSocios::SinTipoDoc() const { return TipoSocio() == QLatin1String("04") && CodigoDoc().isEmpty(); }

// A locked list shows its choice and takes none.
void frmDetalleSocios::BloqueaLista(QComboBox* combo, bool bloqueada) {
    combo->setAttribute(Qt::WA_TransparentForMouseEvents, bloqueada);
    combo->setFocusPolicy(bloqueada ? Qt::NoFocus : Qt::StrongFocus);
}

void frmDetalleSocios::LlenaCombos() {
    CargaComboFuncion(cboTipoSocio240, QStringLiteral("841"), {}, 35, 1, true, false, 1);
    cboTipoSocio240->setCurrentIndex(-1);
    CargaComboTipoDocLargo(CmbTipDoc245, 97, true);
    CmbTipDoc245->setCurrentIndex(-1);
    AnchoCombo(this, CmbTipDoc245, 40);
}

void frmDetalleSocios::Pais_Llena() {
    if (cboPais260->count() > 0) return;
    CargaComboFuncion(cboPais260, QStringLiteral("976"), {}, 45, 1, true, false, 2);
    cboPais260->setCurrentIndex(-1);
}

void frmDetalleSocios::TipoSocio_Click() {
    if (bCargando) return;
    for (QWidget* c : {static_cast<QWidget*>(txtNumDoc), static_cast<QWidget*>(TxtAccion10), static_cast<QWidget*>(MaskEdBox1),
                       static_cast<QWidget*>(MaskEdBox2)}) {
        c->setEnabled(true);
        Fondo(c, true);
    }
    txtNumDoc->clear();
    TxtAccion10->clear();
    MaskEdBox1->FijaTexto(QString());
    MaskEdBox2->FijaTexto(QString());
    const QString tipo = TipoSocio();
    const auto eligeDoc = [this](auto prueba) {
        for (int i = 0; i < CmbTipDoc245->count(); ++i)
            if (prueba(CmbTipDoc245->itemText(i))) {
                CmbTipDoc245->Selecciona(i);
                return;
            }
    };
    const auto sinPais = [this] {
        cboPais260->setCurrentIndex(-1);
        Bloquea(cboPais260);
    };
    const auto conPais = [this] {
        cboPais260->setEnabled(true);
        Fondo(cboPais260, true);
        Pais_Llena();
    };
    if (tipo == QLatin1String("02")) {
        eligeDoc([](const QString& t) { return t.left(2) == QLatin1String("06"); });
        BloqueaLista(CmbTipDoc245, true);
        CmbTipDoc245->setEnabled(true);
        sinPais();
    } else if (tipo == QLatin1String("04")) {
        eligeDoc([](const QString& t) { return t.left(3).trimmed().isEmpty(); });
        BloqueaLista(CmbTipDoc245, true);
        CmbTipDoc245->setEnabled(false);
        conPais();
    } else if (tipo == QLatin1String("05")) {
        // The rule opens the consolidated row to a new entry; a stored one is
        // restored as it was kept, whatever the other partners are now.
        const bool permitido = !EsNuevo() || Vb::ValDec(Vb::Texto(TotalPorcentajeSocios())) >= Decimal(80) || CuentaSocios() >= 100;
        if (!permitido) {
            Mensajes::Muestra(QStringLiteral("La opción  consolidada solo se habilita cuando se han  completado los 100 primeros registros o "
                                             "cuando la relación de los socios, asociados y otros ingresados  representen al menos el "
                                             "80% de la participación. "),
                              Msg::Informacion);
            cboTipoSocio240->setCurrentIndex(-1);
            return;
        }
        txtNumDoc->setText(kNumeroConsolidado);
        TxtAccion10->setText(kConsolidado);
        for (CajaFecha* f : {MaskEdBox1, MaskEdBox2}) f->FijaTexto(QStringLiteral("01/01/") + sEjercicio);
        for (QWidget* c : {static_cast<QWidget*>(txtNumDoc), static_cast<QWidget*>(TxtAccion10), static_cast<QWidget*>(MaskEdBox1),
                           static_cast<QWidget*>(MaskEdBox2)})
            Bloquea(c);
        sinPais();
        eligeDoc([](const QString& t) { return t.left(2) == QLatin1String("99"); });
        BloqueaLista(CmbTipDoc245, true);
        CmbTipDoc245->setEnabled(true);
    } else {
        BloqueaLista(CmbTipDoc245, false);
        CmbTipDoc245->setEnabled(true);
        if (tipo == QLatin1String("03")) conPais();
        else sinPais();
    }
    bCambio = true;
}

void frmDetalleSocios::TipoDoc_Click() {
    AnchoCombo(this, CmbTipDoc245, 40);
    const QString item = CmbTipDoc245->currentText();
    const bool vacio = item.trimmed().isEmpty();
    const int largo = vacio ? 15 : static_cast<int>(Vb::Val(Vb::Mid(item, 68, 3)));
    txtNumDoc->setMaxLength(largo > 0 ? largo : 15);
    txtNumDoc->clear();
    txtDescDoc->setText(Vb::Mid(item, 8, 60).trimmed());
    txtDescDoc->setCursorPosition(0);
    txtNumDoc->setEnabled(!vacio);
    Fondo(txtNumDoc, !vacio);
    if (bCargando) return;
    const QString tipo = TipoSocio();
    BloqueaLista(CmbTipDoc245, tipo == QLatin1String("02") || tipo == QLatin1String("04"));
    CmbTipDoc245->setEnabled(tipo != QLatin1String("04"));
    const QString codigo = item.left(2);
    if (codigo == QLatin1String("01")) {
        MaskEdBox1->setEnabled(true);
        Fondo(MaskEdBox1, true);
    } else if (codigo == QLatin1String("99")) {
        txtNumDoc->setText(kNumeroConsolidado);
        TxtAccion10->setText(kConsolidado);
        Bloquea(txtNumDoc);
        Bloquea(TxtAccion10);
        bCambio = true;
        return;
    } else {
        MaskEdBox1->FijaTexto(QString());
        Bloquea(MaskEdBox1);
    }
    bCambio = true;
}

void frmDetalleSocios::Porcentaje_Change() {
    if (bCargando) return;
    if (Vb::ValDec(TxtValor265->text().trimmed()) > Decimal(100)) AvisoDeEntrada(TxtValor265, kSupera);
    if (MasDeDosDecimales(TxtValor265->text())) AvisoDeEntrada(TxtValor265, kDecimales);
}

bool frmDetalleSocios::ValidaFechaMinima(const CajaFecha* caja) const {
    const QString t = caja->Texto();
    if (t.contains(u'_')) return false;
    const QString ymd = Ymd(caja);
    const int mes = t.mid(3, 2).toInt();
    return Vb::Val(ymd) > 0 && ymd >= QLatin1String("18500101") && ymd <= hoy.toString(QStringLiteral("yyyyMMdd")) && mes >= 1 &&
           mes <= 12;
}

void frmDetalleSocios::Fecha_Change(CajaFecha* esta, CajaFecha* otra) {
    if (esta->Texto().contains(u'_')) {
        bCambio = true;
        return;
    }
    QString mensaje;
    if (!esta->EsFecha() || !ValidaFechaMinima(esta)) mensaje = QStringLiteral("La Fecha no es Válida.");
    else if (Ymd(otra) != QLatin1String("________") && Ymd(MaskEdBox1) > Ymd(MaskEdBox2)) mensaje = kOrdenFechas;
    if (mensaje.isEmpty()) {
        bCambio = true;
        return;
    }
    Aviso(mensaje);
    esta->setFocus();
}

int frmDetalleSocios::CuentaSocios() {
    try {
        return ValorOFalla(QStringLiteral("SELECT count(*) FROM TMPFQVGSOCIOS WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND "
                                          "formulario = ?"),
                           {sRuc, sEjercicio, sCodFormulario})
            .toInt();
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        return 0;
    }
}

// The partner's own rows (otros false) or every other partner's (otros true).
QStringList frmDetalleSocios::Condicion(QVariantList& v, bool otros) const {
    QStringList c;
    const QString numero = txtNumDoc->text().trimmed();
    if (SinTipoDoc()) {
        c << (otros ? QStringLiteral("nro_doc_socio <> ?") : QStringLiteral("nro_doc_socio = ?"));
        v << numero;
    } else {
        c << (otros ? QStringLiteral("NOT (tipo_doc_socio = ? AND nro_doc_socio = ?)")
                    : QStringLiteral("tipo_doc_socio = ? AND nro_doc_socio = ?"));
        v << NumeroTipo(CmbTipDoc245) << numero;
    }
    return c;
}

bool frmDetalleSocios::ExisteRegistro() {
    QVariantList v = {sRuc, sEjercicio, sCodFormulario};
    const QStringList c = Condicion(v, false);
    return ValorOFalla(QStringLiteral("SELECT 1 FROM TMPFQVGSOCIOS WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND "
                                      "formulario = ? AND ") +
                           c.join(QStringLiteral(" AND ")),
                       v)
        .isValid();
}

// The percentages of the return's partners (all of them, or the others) with the one typed pass 100.
bool frmDetalleSocios::SumaPorcentaje(bool otros) {
    QVariantList v = {sRuc, sEjercicio, sCodFormulario};
    QString sql = QStringLiteral("SELECT porcentaje FROM TMPFQVGSOCIOS WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?");
    if (otros) sql += QStringLiteral(" AND ") + Condicion(v, true).join(QStringLiteral(" AND "));
    QSqlQuery q = ConsultaOFalla(sql, v);
    Decimal suma;
    while (q.next()) suma = suma + Vb::ValDec(Vb::Texto(q.value(0)));
    if (!otros) suma = suma.RedondeaPar(4);
    return suma + Vb::ValDec(TxtValor265->text().trimmed()) > Decimal(100);
}

bool frmDetalleSocios::ChequeosGrabacion() {
    try {
        if (!SumaPorcentaje(!EsNuevo())) return true;
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        return false;
    }
    Aviso(kSupera);
    return false;
}

void frmDetalleSocios::GrabaRegistro() {
    Registro r;
    r.tabla = QStringLiteral("TMPFQVGSOCIOS");
    const bool sinTipo = SinTipoDoc();
    if (!sinTipo) r.claves.push_back({QStringLiteral("tipo_doc_socio"), [this] { return NumeroTipo(CmbTipDoc245); }});
    r.claves.push_back({QStringLiteral("nro_doc_socio"), [this] { return txtNumDoc->text().trimmed(); }});
    r.soloNuevo.push_back({QStringLiteral("tipo_socio"), [this] { return TipoSocio(); }});
    if (sinTipo) r.soloNuevo.push_back({QStringLiteral("tipo_doc_socio"), [] { return 0; }});
    r.datos = {{QStringLiteral("des_nom_razon"), [this] { return TxtAccion10->text(); }},
               {QStringLiteral("fec_nac_socio"), [this] { return FechaIso(MaskEdBox1); }},
               {QStringLiteral("cod_pais"), [this] { return Pais(); }},
               {QStringLiteral("porcentaje"), [this] { return Vb::Formato(TxtValor265->text().trimmed(), QStringLiteral("##0.#0")); }},
               {QStringLiteral("fec_cosnt_socio"), [this] { return FechaIso(MaskEdBox2); }}};
    Upsert(r);
}

void frmDetalleSocios::CargaRegistro() {
    // The shared look-up: a partner without a document has an empty number, found like any other.
    Registro r;
    r.tabla = QStringLiteral("TMPFQVGSOCIOS");
    r.claves = {{QStringLiteral("tipo_doc_socio"), [this] { return Vb::Val(sTipoDoc); }},
                {QStringLiteral("nro_doc_socio"), [this] { return sNumDoc; }}};
    const QSqlRecord f = LeeRegistro(r);
    if (!f.isEmpty()) {
        UbicaComboCodigo(cboTipoSocio240, sTipoSocio, 2);
        // A stored type "00" is its own item, not the blank one.
        const QString dos = Vb::Formato(sTipoDoc, QStringLiteral("00"));
        int exacto = -1;
        for (int i = 0; i < CmbTipDoc245->count() && TipoSocio() != QLatin1String("04"); ++i)
            if (CmbTipDoc245->itemText(i).left(2) == dos) exacto = i;
        if (exacto >= 0) CmbTipDoc245->Selecciona(exacto);
        else UbicaComboNumero(CmbTipDoc245, dos, 3);
        txtNumDoc->setText(sNumDoc);
        TxtAccion10->setText(Vb::Texto(f.value(QStringLiteral("des_nom_razon"))));
        MaskEdBox1->FijaTexto(Vb::IsoADma(Vb::Texto(f.value(QStringLiteral("fec_nac_socio")))));
        const QString pais = Vb::Texto(f.value(QStringLiteral("cod_pais"))).trimmed();
        if (!pais.isEmpty() && cboPais260->count() > 0) UbicaComboCodigo(cboPais260, pais, 4);
        TxtValor265->setText(Vb::Texto(f.value(QStringLiteral("porcentaje"))));
        MaskEdBox2->FijaTexto(Vb::IsoADma(Vb::Texto(f.value(QStringLiteral("fec_cosnt_socio")))));
    }
    // The load's own writes count as changes: leaving asks before closing.
    bCambio = true;
}

void frmDetalleSocios::LimpiaRegistro() {
    bCargando = true;
    cboTipoSocio240->setCurrentIndex(-1);
    CmbTipDoc245->setCurrentIndex(-1);
    txtNumDoc->clear();
    TxtAccion10->clear();
    MaskEdBox1->FijaTexto(QString());
    cboPais260->setCurrentIndex(-1);
    TxtValor265->clear();
    MaskEdBox2->FijaTexto(QString());
    // Back to the state the window opens in, whatever the last partner's kind locked.
    for (QWidget* c : {static_cast<QWidget*>(TxtAccion10), static_cast<QWidget*>(MaskEdBox1), static_cast<QWidget*>(MaskEdBox2)}) {
        c->setEnabled(true);
        Fondo(c, true);
    }
    BloqueaLista(CmbTipDoc245, false);
    CmbTipDoc245->setEnabled(true);
    Bloquea(txtNumDoc);
    Bloquea(cboPais260);
    bCargando = false;
    bCambio = false;
}
