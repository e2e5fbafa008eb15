#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <memory>

#include "CajaImporte.h"
#include "ParOpciones.h"
#include "Ventanas.h"
#include "casillas/CalculoDeclaracion.h"
#include "casillas/ModeloCasillas.h"

class QGroupBox;
class FormaDePagoZOV;
class VistaVentana;
struct VentanaGrabacion;
class IdentificacionFQVH;
class SeccionesFQVH;
class PestanaBalanceFQVH;
class ResguardoFQVH;
namespace Grabacion {
class UltimoGuardado;
}

// The declaration window of one return: its identification answers, its
// casilla boxes on tabbed pages, the loading of a new, stored or sent return,
// and the recalculation that follows every change of a box.
class FrmQVH : public Ventana {
    Q_OBJECT
    Q_PROPERTY(int iAccion MEMBER iAccion)
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(QString sRazon MEMBER sRazon)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
    Q_PROPERTY(QString sNumControl MEMBER sNumControl)
    Q_PROPERTY(bool AlgunCambio READ AlgunCambio WRITE FijaAlgunCambio)
    Q_PROPERTY(QString sDeclaracionNueva MEMBER sDeclaracionNueva)

public:
    explicit FrmQVH(QWidget* parent = nullptr);
    ~FrmQVH() override;

    // Members set by the opener.
    int iAccion = 0;
    QString sRuc, sRazon, sCorrel, sNumControl;
    bool bHistorico = false;
    // From the load until SSTab1 first receives the focus.
    bool bRecienCargado = false;

    void Form_Load() override;

    // Changed since the load or the last save: a box, an answer, or any row
    // of the work tables written since then (a detail dialog, an import, a
    // delete in a grid), so that leaving never drops those rows unasked.
    bool AlgunCambio() const;
    void FijaAlgunCambio(bool si);
    bool Cargando() const { return calc_.bCargando; }
    ModeloCasillas& Modelo() { return modelo_; }
    CalculoDeclaracion& Calculo() { return calc_; }
    CajaImporte* txtValor(int n) const { return cajas_.value(n); }
    ParOpciones* Opcion(const QString& nombre) const { return opciones_.value(nombre); }

    // Holders of stored answers and values (sCas + casilla number).
    QString sCas(int n) const { return sCas_.value(n); }
    void FijaCas(int n, const QString& valor) { sCas_[n] = valor; }
    QHash<int, QString> aCorreoContador;
    QString sDeclaracionNueva;
    // The answers of a new window, by control: option, list index or tick.
    QHash<QString, int> respuestasNuevas_;

    // Loading of a return.
    bool CargaDeclaracion();
    void MuestraCasilla(const QString& casilla, const QString& valor);
    void CopiaTabla(const QString& tabla, int modo, const QString& ruc);
    void CopiaCasillasDET(QString& tabla, int modo, const QString& ruc, const QString& condicion);
    void CopiaPorNombre(const QString& tabla, const QString& ruc);
    // False, after saying why, when the copy could not be made; the work
    // tables are then as they were.
    bool CargaTablasTrabajo(const QString& ruc);
    void CopiaTablasTrabajo(const QString& ruc);
    void CopiaSaldosContraparte(const QString& ruc);
    void ConstruyeBalance(const QString& ruc);
    void SumaBalance();
    void pCargaIdent();
    void AplicaRespuestasIniciales();
    // The answers a new window starts with, kept as the load begins.
    void GuardaRespuestasNuevas();
    // A rectification of the ITF alone stores only the ITF's boxes and the
    // answers every return stores: when the user makes the return one, what
    // else it holds goes back to a new window's, after the user agrees
    // (false: the user keeps the return as it was).
    bool DejaSoloITF();
    // The boxes on pages that such a return does not store.
    QList<int> CajasFueraDelITF() const;
    // Every box that what the window holds closes and its save empties.
    QList<int> CajasCerradas() const;
    void BorrarArray();
    void CargaUIT2();
    QString sUITEjercicio() const { return calc_.sUITEjercicio; }

    // The accountant's fields open and close together.
    void habilitacontador();
    void deshabilitacontador();
    void AbreContador(bool abierto);
    void VaciaMontosBalance(bool muestra = true);
    void cboContador_Click();
    // Identification handlers.
    void CmbRuc_Click();
    void TxtRazon_Change();

    // Keys of the casilla boxes; returns whether the keystroke was consumed.
    // Opens the assistant of casilla n and writes its result into the box.
    // False when no window opened to give a result: the keystroke that asked
    // for it is dropped.
    bool AbreAsistente(int n);
    // The window's unload: puts back the assistant casillas of a stored return.
    void Unload();
    void done(int r) override;
    void CalculaCasVeh();
    // The formula hint of box n (0: the window's own hint).
    void MuestraAyuda(int n);

    // The whole-return checks run on this window and its casilla model.
    Q_INVOKABLE void Calcular113();
    bool ValidaDeclaracion(const QString& modo);
    bool ValidaContForm1();
    QString CalculaSaldos();
    // The notice on vehicle expenses of the casilla 103 assistant that the
    // return says it does not deduct; "" when there is nothing to say.
    QString Mensaje_Vehiculos2(const QString& modo);

    // "Grabar", "Validar", and leaving by "Salir", the close box or Escape.
    void CmdGrabar_Click();
    void CmdValidar_Click();
    void reject() override;
    void MuestraConsistencias();
    // What a save reads of the window, and what it gives back.
    VentanaGrabacion DatosGrabacion();
    void DevuelveGrabacion(const VentanaGrabacion& v);
    QDate hoy;  // the date of a save; today when not set
    IdentificacionFQVH* Identificacion() const { return identificacion_; }
    // The detail grid sections, their switches and the two document-type combos.
    SeccionesFQVH* Secciones() const { return secciones_; }
    // The trial-balance tab (tab 3 of SSTab3).
    PestanaBalanceFQVH* PestanaBalance() const { return balance_; }
    // What asks before a user's change empties what the user entered.
    ResguardoFQVH& Resguardo() { return *resguardo_; }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void mouseMoveEvent(QMouseEvent* ev) override;

private:
    void Construye();
    QWidget* PaginaIdentificacion();
    QWidget* PaginaDatosGenerales();
    QWidget* PaginaExoneracion();
    QWidget* PaginaMineria();
    QWidget* PaginaAmazonia();
    QWidget* PaginaReorganizacion();
    QWidget* PaginaEstadosFinancieros();
    QWidget* PaginaBalance();
    QWidget* PaginaRenta();
    QWidget* PaginaCreditos();
    QWidget* PaginaDeuda();
    QWidget* PaginaComplementaria();
    QWidget* PaginaITF();
    CajaImporte* Caja(int n, QWidget* padre);
    QLineEdit* Texto(const QString& nombre, QWidget* padre, int largo = 0);
    ParOpciones* Par(const QString& nombre, int primero, const QString& t0, const QString& t1, QWidget* padre);
    QComboBox* Combo(const QString& nombre, QWidget* padre);
    void ConectaCasillas();
    void ConectaComandos();
    void RefrescaVista();
    void LeeRespuestas();
    void LlenaCombos();
    void CargaContribuyentes();
    void SoloLectura();
    void CasillaTecla(int n, int* tecla);
    // A key typed in the box that has the focus: the return has changed.
    void Tecleada();
    void CasillaFoco(int n, bool entra);
    void CambiaFoco(int n, bool entra);
    void ListaDelCodigo(int n);
    void AbreAnexoActivo(int n, const QString& primera);
    QHash<int, QString> Figuras() const;
    // The box that has the focus: its text and the change flag as it was
    // entered, and whether a key was pressed in it since.
    struct Foco {
        int caja = 0;
        QString texto;
        bool cambio = false;
        bool tecla = false;
        // Its text in the typing picture, shown as it was entered (no
        // figure worked out from it).
        bool mostrada = false;
        QString mostrado;
    } foco_;
    void DespuesDeCargar();
    // The stored return of each taxpayer the window has held, as its last
    // save left it (or as the window found it): leaving without saving puts
    // it back. `deNuevo`: read again (after a save); else only the first time.
    void TomaGuardada(const QString& ruc, bool deNuevo);
    QHash<QString, std::shared_ptr<const Grabacion::UltimoGuardado>> guardadas_;
    bool repuesta_ = false;  // leaving put the stored return back
    QString RucDeclaracion() const;
    QString TipoDocRepLegal() const;
    void PreparaVista(VistaVentana& v);

    ModeloCasillas modelo_;
    CalculoDeclaracion calc_;
    QHash<int, CajaImporte*> cajas_;
    QHash<QString, ParOpciones*> opciones_;
    QHash<int, QString> sCas_;
    QList<int> cerosGuardados_;  // boxes whose stored "0" the load has not shown yet
    QHash<QString, QGroupBox*> marcos_;
    bool reflejando_ = false;
    bool pagoDesdeCalculo_ = false;  // the payment control shows the calculation's form
    qint64 baseTrabajo_ = 0;  // rows of the work tables written when the return was last in step with its store
    bool descargada_ = false;  // a box takes the model's text
    // The box being typed in while its change runs the calculation, and the
    // notices that wait until that box is left.
    QLineEdit* tecleando_ = nullptr;
    QStringList avisos_;
    void MuestraAvisos();
    IdentificacionFQVH* identificacion_ = nullptr;
    SeccionesFQVH* secciones_ = nullptr;
    friend class SeccionesFQVH;
    PestanaBalanceFQVH* balance_ = nullptr;
    std::unique_ptr<ResguardoFQVH> resguardo_;
    friend class ResguardoFQVH;

public:
    // Controls the loading and the other handlers reach by name.
    QTabWidget *SSTab1 = nullptr, *SSTab2 = nullptr, *SSTab3 = nullptr, *SSTab4 = nullptr;
    QComboBox *CmbRuc = nullptr, *CmbEjercicio = nullptr, *cboTipDocRepLegal = nullptr, *cboContador = nullptr, *cboBeneficiosTrib = nullptr,
              *cboBaseLegalExonera = nullptr, *cboBaseLegalInafecta = nullptr, *cboTipoReorganizacion = nullptr;
    QLineEdit *TxtNumRuc = nullptr, *TxtRazon = nullptr, *txtTelefono = nullptr, *txtmail = nullptr, *TxtAyuda = nullptr,
              *TxtAyuda1 = nullptr;
    QLineEdit* TxtNumOrdenE[2] = {};
    QLineEdit* txtcorreo[2] = {};
    QLineEdit* txtTelCon[2] = {};
    QLineEdit *TxtNombreA = nullptr, *TxtNombreN = nullptr, *txtApellidoRL = nullptr, *txtNombreRL = nullptr;
    QLineEdit *TxtUbigeo = nullptr, *TxtOfReg = nullptr, *TxtFicha = nullptr, *TxtFolio = nullptr,
              *TxtAsiento = nullptr, *TxtActFijAmazonia = nullptr, *mkeFechaReorganiza = nullptr;
    QLineEdit *txtSaldoFavorContrib = nullptr, *txtTotalSaldoItanNoAplicado = nullptr,
              *txtTotalImpuestoRenta = nullptr, *txtTotalHidrocar = nullptr, *TxtCasilla884 = nullptr,
              *TxtTotalSaldo = nullptr;
    QCheckBox *ChkRenta = nullptr, *ChkITF = nullptr;
    QGroupBox *FrameArrastre2005 = nullptr, *FraArrastreMineria = nullptr, *fraArrastreHidrocarburos = nullptr,
              *FraPlan = nullptr, *fraNOrden = nullptr;
    FormaDePagoZOV* FormaDePagoZOV1 = nullptr;
};

void RegistraDeclaracionVentanas();
