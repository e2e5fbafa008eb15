#pragma once
#include <QHash>
#include <QPalette>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "ParOpciones.h"
#include "casillas/CalculoDeclaracion.h"
#include "casillas/ModeloCasillas.h"
#include "identificacion/IdentificacionFQVH.h"

class FrmQVH;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

// Nothing the user entered in the declaration window goes without a
// question. A user's change of an answer, a tick or a list's choice runs
// whole (its handlers, the state it leaves, the rows it deletes) with what
// the window and its work tables held kept aside; where it emptied a figure,
// a text, a choice, an answer or rows the user had entered, the user is
// asked first, naming what goes, and "No" puts everything back as it was.
// Changes nested in the first one run straight through it.
class ResguardoFQVH {
public:
    explicit ResguardoFQVH(FrmQVH& w);
    ~ResguardoFQVH();

    // A user's change of `control` (a pair, a list, a check box), already
    // made on the control; `cambio` runs its handlers.
    void Corre(QObject* control, const std::function<void()>& cambio);
    bool Activo() const { return profundidad_ > 0; }
    // A question of the change's own (the contracts', a register's, a
    // rectification of one concept) was answered "Sí": what it named may go
    // unasked. With no table named, everything the change empties.
    void Consiente(const QStringList& tablas = {});
    // A question of the calculation's own let the figure of box n go.
    void ConsienteCasilla(int n) { casillasConsentidas_.insert(n); }
    // A question of the change's own, to be asked once the change has run,
    // in place of the guard's: its `aviso`, what goes named in the guard's
    // words, and its closing question `cierre` (with the separator it takes
    // after the notice when nothing is named). "No" takes the change back
    // whole, then runs `alNo` (a question whose "No" means something of its
    // own). With `siempre` it is asked also where nothing the user entered
    // goes. False when no change of the user's is running: the caller asks
    // it itself, before its data step.
    bool PreguntaPropia(const QString& aviso, const QString& cierre, int botones, bool siempre,
                        std::function<void()> alNo = {});
    // A question of the change's own was answered "No": the change is taken
    // back whole once it has run, as if it had not been made. False when no
    // change of the user's is running (the caller takes it back itself).
    bool Revierte();
    // A casilla box the user comes into and leaves: what its typing (its
    // cascades, the assistant it opened) empties elsewhere is asked about as
    // the box is left, and "No" gives the box back its figure too.
    void EntraCaja(int n);
    void SaleCaja(int n);
    // While the box's assistant is open the focus is there, not gone on:
    // what the assistant writes belongs to the box's change.
    void AsistenteAbierto(bool si) { asistente_ = si; }
    // The rows the window of the user's own edit (an assistant the box
    // opened) wrote from the journal's `desde` on: the user's own work.
    void FilasPropias(qsizetype desde);
    // While one lives, what changes is the program's own step (a save, a
    // validation, the pages' visit): nothing of it is taken for the user's
    // change; where it leaves the focus in a box, the user's typing there
    // starts as it ends.
    class DelPrograma {
    public:
        explicit DelPrograma(ResguardoFQVH& r);
        ~DelPrograma();
        DelPrograma(const DelPrograma&) = delete;
        DelPrograma& operator=(const DelPrograma&) = delete;

    private:
        ResguardoFQVH& r_;
    };
    // The box's own leaving runs what it sets off (a typed code choosing
    // its list) inside the box's change.
    void SaliendoDeCaja(bool si) { saliendo_ = si; }
    // The lists and ticks as they stand now: the value each had before the
    // next change the user makes to it.
    void Asienta();

    // What the window and its work tables hold, as a user sees it.
    struct Foto;

private:
    void EmpiezaCambio();
    void TrasNo();
    // The change run whole under the guard, asked about, taken back on "No".
    void Guarda(QObject* control, const std::function<void()>& cambio);
    std::function<void()> alNo_;  // a question's own "No", to run as a change of its own
    FrmQVH& w_;
    int profundidad_ = 0;
    bool todoConsentido_ = false;
    bool revierte_ = false;
    bool guardando_ = false;  // the outermost change is the user's
    QObject* disparador_ = nullptr;  // the control the user changed
    int cajaPropia_ = 0;             // the casilla box the user typed in
    int caja_ = 0;                   // the box the user is in, kept aside as it was entered
    bool asistente_ = false;
    bool saliendo_ = false;
    int programa_ = 0;
    std::unique_ptr<Foto> fotoCaja_;
    struct Propia {
        QString aviso, cierre;
        int botones = 0;
        bool siempre = false;
        std::function<void()> alNo;
    };
    std::optional<Propia> propia_;
    QList<QPair<qsizetype, qsizetype>> filasPropias_;
    QSet<QString> tablasConsentidas_;
    QSet<int> casillasConsentidas_;
    QHash<QComboBox*, int> combos_;
    QHash<QCheckBox*, int> marcas_;

    Foto Toma(QObject* control) const;
    bool PorElUsuario(QObject* control) const;
    void Vuelve(const Foto& f, bool conFoco = true);
    // Asks, where the change emptied what the user entered; false: "No".
    bool Pregunta(const Foto& antes, qsizetype escrituras);
    // What the user entered that is gone, in the system's words.
    // Of the rows written, the first `escrituras` are the change's own.
    QStringList Perdido(const Foto& antes, qsizetype escrituras) const;
    bool MismaEleccion(const QObject* otro) const;
    // An assistant's figure emptied takes its detail rows with it.
    void BorraDetallesVacios(const Foto& antes);
    // The figures whose detail rows that took: a figure the calculation
    // gave is named with its rows, which the user entered.
    QSet<int> detallesBorrados_;
};
