#pragma once
// Generated returns, each saved, reopened and saved again: every box and
// every page (what the pages the user cannot open hold, and the box with the
// focus, too) the same after "&Modificar" as just before the save, whichever
// page is clicked first; a "Grabar" with no edit stores the same rows;
// "Validar" says the same before the save, right after it and after the
// reopen; the header agrees with the casillas. Some seeds edit the reopened
// return and save it again, then the same holds; some send the saved
// return, mended first where "Validar" names an inconsistency, and its sent
// copy shows what the working return shows; some rectify the sent return
// and send it again.
//
// The suite runs a fixed set of seeds. SEMILLAS runs others: one seed
// ("17"), a range ("100-199") or a list ("3,5,9"); scripts/semillas.sh runs
// ranges of them. A seed that fails prints the steps of its road; one that
// passes prints the roads it reached.
#include <memory>

#include "Generador.h"
#include "MDIFrm.h"

// A window left without accepting: its leaving button ("Cancelar",
// "Salir", ...), Escape where it has none.
void Abandona(QDialog* d);

class Generada : public Generador, public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual bool EnOrden() const { return false; }
    void Recorre();

    // The roads a seed takes after the pages are filled, besides Caminos.
    // They are drawn from a sequence of their own: a seed's pages are filled
    // as they were before these roads existed.
    struct Rumbos {
        bool salir = false;           // the first save through "Salir", its question answered "Sí"
        bool reinicia = false;        // the module quit and started again between the save and the reopen
        bool identificacion = false;  // the identification page among the pages clicked first
        bool ventanas = false;   // the casillas' assistants and lists opened, before the save and reopened
        bool rectifica = false;  // the sent return rectified, saved, reopened and sent again
        bool otro = false;       // a second taxpayer's return saved and reopened beside the first
        // After the first save, more work of every kind, then "Salir":
        // 0 none, 1 its question answered "No" (the save stays as it was),
        // 2 answered "Sí" (the return stored as left).
        int despues = 0;
    };
    Rumbos rumbos_;
    // Caminos and Rumbos, in words.
    QString Rumbo() const;
    // The roads the run reached, in order ("saved", "sent", "refused", ...).
    QStringList alcanzados_;
    void Alcanza(const QString& s) {
        if (!alcanzados_.contains(s)) alcanzados_ << s;
    }
    // A step of these roads written down.
    void Nota(const QString& s);

    // What the user sees just before a "Grabar", and what "Validar" said then.
    struct Registro {
        QStringList valida, vista, cerradas;
        QString foco;
        QMap<int, QStringList> paginas;
        // What each casilla's assistant or list showed, by casilla.
        QMap<int, QStringList> ventanas;
        // 108's assistant holds a loss-carry system the return has not stored.
        bool sistemaPorGrabar = false;
    };
    static QStringList SinCompensacion(QStringList l, const Registro& r);
    // The pages looked through: what they show, the focus where the walk
    // leaves it, what the closed pages hold, each page on its own.
    Registro Registra(FrmQVH& w);
    // The generated return saved in the window open: what the user sees
    // recorded just before the "Grabar" that stores it (or the "Salir"
    // whose question saves it); "Validar" after the save, with no edit, says
    // what it said before; the save leaves the window as it was.
    // False when the return could not be saved.
    bool GrabaYRegistra(FrmQVH& w, Registro& r, const char* cuando, bool porSalir = false);
    // "Salir" and its question answered "Sí": true when the window closed
    // with the return saved; the window stays open when the save refuses.
    bool GrabaAlSalir(FrmQVH& w, const std::function<void()>& antes);
    // More work after the first save, and "Salir" as rumbos_.despues says.
    void DespuesDeGrabar(FrmQVH& w, Registro& r, QStringList& guardado);
    // The saved return reopened: it shows what the window showed before the
    // save, it is left and saved with no edit without a change.
    void Comprueba(const Registro& r, const QStringList& guardado, const char* cuando);
    // "Enviar": a return stored with inconsistencies is mended first where
    // "Validar" names them; the sent copy opened shows what the working
    // return, reopened, shows of the same stored rows. True when sent.
    bool Envia(const char* cuando);
    // "Validar" asked, and what it names mended as the user mends it, until
    // it names nothing or nothing the user knows how to mend; then saved.
    // True when the stored return is consistent.
    bool Enmienda(const char* cuando);
    // One thing "Validar" named mended; false when none is known.
    bool EnmiendaUna(FrmQVH& w, const QStringList& dicho);
    // The partners' register made to hold the whole capital.
    bool Socios(FrmQVH& w);
    // The balance sheet's totals made to agree through `teclea` (a casilla, a figure).
    bool Cuadra(FrmQVH& w, const std::function<bool(int, const QString&)>& teclea);
    // The sent return rectified: reopened, answered as a rectification,
    // edited, saved, reopened and sent again.
    void Rectifica();
    // The module left with "Salir" and started again from its files.
    void Reinicia();
    // Another taxpayer's return, saved and reopened; the first one stays as stored.
    void OtroContribuyente();
    // Each casilla holding a figure whose Enter opens an assistant or a
    // list: what that window shows, left with "Cancelar"/"Salir". Opening
    // and leaving them changes nothing in the window or in the rows.
    QMap<int, QStringList> VentanasDeCasillas(FrmQVH& w);
    // A working return of `ruc` picked in "Modificar" and opened.
    void ModificaDe(const QString& ruc, std::function<void(FrmQVH&)> g);

    // "Salir", a question on leaving answered "No": no answer is left over
    // for a question of the next window.
    void SaleSinGrabar(FrmQVH& w) {
        if (!w.isVisible()) return;
        mensajes_->Responde(Msg::RNo);
        Pulsa(&w, QStringLiteral("CmdCancelar"));
        mensajes_->respuestas.clear();
    }
    // Opened from "Modificar", `mira` looks at it, then it is left unsaved.
    void Mira(std::function<void(FrmQVH&)> mira) {
        Modifica([&](FrmQVH& w) {
            mira(w);
            SaleSinGrabar(w);
        });
    }
    // The stored return of kRuc is consistent (estado 0).
    static bool Consistente() {
        const QVariant e = dbBase.Valor(QStringLiteral("SELECT estado FROM CAB WHERE doc_id_d = ?"), {kRuc});
        return e.isValid() && !e.isNull() && e.toInt() == 0;
    }
    // The main window of the module started again by Reinicia.
    std::unique_ptr<MDIFrm> principal_;
};

// The identification answered once, in the pages' order: the roads reach
// every other page with the answers a reopen gives in the same order.
class GeneradaEnOrden : public Generada {
protected:
    bool EnOrden() const override { return true; }
};
