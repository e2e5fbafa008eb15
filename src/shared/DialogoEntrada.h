#pragma once
#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

#include "Mensajes.h"
#include "Ventanas.h"

class CajaFecha;
class QComboBox;

// The entry dialog: one row of a work table of the open return, entered or
// changed. Every entry dialog of the module shares this life cycle; each
// gives its controls, its rules as a table and, where it differs, a hook.
//
// Life cycle:
//  - Form_Load: LlenaCombos(); when DebeCargar() (the load-test key member is
//    not empty) CargaRegistro() under the loading flag bCargando (unless
//    config.cargaConBandera is off), then the key controls (config.claves)
//    are disabled with the button-face background, found or not; the help id.
//  - Grabar() ("&Grabar"/"&Aceptar"): ValidaRegistro(); then, under the busy
//    pointer, for a new row (iAccion == config.accionNuevo) ExisteRegistro()
//    refuses a duplicate with config.mensajeDuplicado, ChequeosGrabacion()
//    runs the dialog's further checks, GrabaRegistro() writes the row in one
//    transaction (a failure is reported as EjecutaSQL reports it and nothing
//    is written), LimpiaRegistro() empties the controls for the next row and
//    the focus goes to config.primerControl when it is enabled; for a row to
//    change, ChequeosGrabacion() and GrabaRegistro(), then the dialog closes.
//  - Salir() ("&Salir"): without bCambio the dialog closes; otherwise
//    config.preguntaSalir (Yes, No, Cancel; question icon; the caption):
//    Cancel stays, No runs SalirSinGrabar() and closes without writing, Yes runs the same checks as
//    Grabar() (the duplicate check of a new row included, so another row is
//    never overwritten) and, when they pass, writes and closes.
//  - Escape and the close box do what the dialog's leaving button does
//    (BotonSalir(), Salir() unless the dialog leaves otherwise), so a typed
//    row is never dropped without the question.
//  - config.nuevoCierra: a saved new row closes the dialog, as a changed one
//    does (one opening adds one row).
//
// Rules (ValidaRegistro): `reglas` in order; the first that fails shows its
// message (its icon, the caption as title) and puts the focus on its control
// (only when enabled, with focoSiHabilitado); a rule with no message has
// shown its own (a check that asks a question, for instance).
//
// The changed flag: MarcaCambios({{"txtNombre", Evento::Tecla}, ...}) names
// the controls whose keystrokes, text changes or choices set bCambio; with
// `siempre` also while bCargando is up. LimpiaRegistro() clears it.
//
// The row: GrabaRegistro() and ExisteRegistro() default to the Registro that
// DefRegistro() gives (table, located-by key columns, columns written only
// when the row is added, columns written every time): an upsert whose key
// columns go in only on insert, every value bound, cnumero "000000".
// LeeRegistro() reads the row by the same key for CargaRegistro().
//
// Use:
//     class frmDetalleRegalias : public DialogoEntrada {
//         frmDetalleRegalias() {  // controls, then
//             config.claves = {"mkeFecContrato", "cboTipoDoc", "txtNumDoc"};
//             reglas = {{[this] { return ...; }, "Registre el número de documento.", "txtNumDoc"}, ...};
//             MarcaCambios({{"txtNomBeneficiario", Evento::Tecla}, {"mkeFecContrato", Evento::Texto}});
//         }
//         bool DebeCargar() const override { return !sNumDocumento.isEmpty(); }
//         Registro DefRegistro() override;   void CargaRegistro() override;
//     };
class DialogoEntrada : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(int iAccion MEMBER iAccion)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
public:
    explicit DialogoEntrada(QWidget* parent = nullptr);

    QString sRuc, sCorrel;
    int iAccion = 0;
    bool bHistorico = false;
    bool bCambio = false;    // something was edited since the load or the last clearing
    bool bCargando = false;  // the dialog is filling or emptying its controls

    void Form_Load() override;
    bool EsNuevo() const { return iAccion == config.accionNuevo; }

    // The buttons.
    void Grabar();
    void Salir();
    // Escape and the close box: what the leaving button does.
    void reject() override { BotonSalir(); }
    // The rules in order; false after showing the first failure.
    bool ValidaRegistro();

    struct Regla {
        Regla(std::function<bool()> falla_, QString mensaje_, QString foco_ = {}, int icono_ = Msg::Critico,
              bool focoSiHabilitado_ = false)
            : falla(std::move(falla_)), mensaje(std::move(mensaje_)), foco(std::move(foco_)), icono(icono_),
              focoSiHabilitado(focoSiHabilitado_) {}
        // A check that works out its message when it fails ("" passes).
        static Regla Prueba(std::function<QString()> prueba_, QString foco_ = {}, int icono_ = Msg::Critico,
                            bool focoSiHabilitado_ = false) {
            Regla r({}, {}, std::move(foco_), icono_, focoSiHabilitado_);
            r.prueba = std::move(prueba_);
            return r;
        }
        std::function<bool()> falla;
        QString mensaje;  // "" : the rule showed its own message
        QString foco;     // objectName of the control that takes the focus, "" keeps it
        int icono = Msg::Critico;
        bool focoSiHabilitado = false;
        std::function<QString()> prueba;
    };
    // Any list of rules, run as ValidaRegistro runs its own.
    bool AplicaReglas(const std::vector<Regla>& lista);

    enum class Evento { Tecla, Texto, Eleccion };
    struct Cambio {
        const char* control;
        Evento evento;
        bool siempre = false;  // also while bCargando
    };

    // One column written by the upsert and its value (QVariant() is Null).
    struct Campo {
        QString columna;
        std::function<QVariant()> valor;
    };
    struct Registro {
        QString tabla;
        std::vector<Campo> claves;     // locate the row (after the declaration key)
        std::vector<Campo> soloNuevo;  // written when the row is added
        std::vector<Campo> datos;      // written when added and when changed
        QString cnumero = QStringLiteral("000000");  // "" leaves the column alone
    };

protected:
    struct Config {
        int accionNuevo = 1;
        bool nuevoCierra = false;
        QString preguntaSalir = QStringLiteral("¿El formulario ha sido modificado, desea guardar los cambios?");
        QString mensajeDuplicado = QStringLiteral("Ya se registró el dato.");
        bool cargaConBandera = true;
        int ayuda = 0;          // help context id
        QString primerControl;  // the focus after a new row is saved
        QStringList claves;     // key controls, locked after CargaRegistro
    } config;
    std::vector<Regla> reglas;
    void MarcaCambios(const std::vector<Cambio>& cambios);

    virtual void LlenaCombos() {}
    virtual bool DebeCargar() const { return false; }
    virtual void CargaRegistro() {}
    virtual bool ExisteRegistro();
    // Checks after the duplicate check that show their own message; false stops the save.
    virtual bool ChequeosGrabacion() { return true; }
    // What "&Salir" answered No does before the dialog closes (nothing by default).
    virtual void SalirSinGrabar() {}
    // What the dialog's leaving button does; Escape and the close box do it too.
    virtual void BotonSalir() { Salir(); }
    virtual void GrabaRegistro();
    // After a save has been committed, before the dialog closes or clears.
    virtual void DespuesDeGrabar() {}
    virtual void LimpiaRegistro();
    virtual Registro DefRegistro() { return {}; }
    // doc_id_d of the row.
    virtual QString RucRegistro() const { return sRuc; }

    bool eventFilter(QObject* obj, QEvent* ev) override;

    // Helpers for the dialogs.
    template <class T = QWidget>
    T* Control(const QString& nombre) const {
        return nombre.isEmpty() ? nullptr : findChild<T*>(nombre);
    }
    void Aviso(const QString& texto, int icono = Msg::Critico) const;
    // A warning that typing in a box raises (a value above the box's maximum):
    // shown once per entry, not at every keystroke of it. An entry of the box
    // ends when the focus leaves it for another control (a message box that
    // takes the focus for a moment does not end it) or when the row is saved.
    void AvisoDeEntrada(QWidget* caja, const QString& texto, int icono = Msg::Critico);
    // Disabled with the button-face background (a locked key).
    static void Bloquea(QWidget* control);
    static void Fondo(QWidget* control, bool blanco);
    // The row located by a Registro's key columns; an empty record when none.
    QSqlRecord LeeRegistro(const Registro& r);
    bool ExisteFila(const Registro& r);
    // Writes a Registro (throws FalloSQL on failure; callers run in Grabar's transaction).
    void Upsert(const Registro& r);
    // Whether every text a Registro writes fits its column; the first that
    // does not is told (error icon, the caption) and nothing is written. For
    // ChequeosGrabacion, where a value comes from the opener or is composed.
    bool LargosValidos(const Registro& r);
    // The highest whole number of a column among the open return's rows
    // (declaration key and the given conditions), plus one; 1 when none.
    long SiguienteNumero(const QString& tabla, const QString& columna, const std::vector<Campo>& filtro = {});
    // A date box as the database keeps it: ISO text, Null when not a date.
    static QVariant FechaIso(const CajaFecha* caja);
    // The date box's change check: once no "_" is left, a text that is not a
    // real date shows the message (the caption as title) and the focus goes
    // back to the box. An empty box ("__/__/____") says nothing.
    void VigilaFecha(CajaFecha* caja, const QString& mensaje = QStringLiteral("La Fecha no es Válida."));
    void Cierra();

private:
    bool Guarda();
    bool Chequeos(bool nuevo);
    std::vector<std::pair<QObject*, Cambio>> cambios_;
    QHash<const QObject*, QStringList> avisados_;  // per box: what its entry was told
};
