#pragma once
#include <QDialog>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <vector>

// Base of the modal windows that the openers create. The opener sets the
// window's public members (declared as Qt properties, so the key table can
// name them) and only then calls Form_Load, as a window of this system loads
// after its opener has set it up.
class Ventana : public QDialog {
    Q_OBJECT
public:
    explicit Ventana(QWidget* parent = nullptr);
    ~Ventana() override;
    // Runs once, before the window is shown.
    virtual void Form_Load() {}
    bool Cargada() const { return cargada_; }
    void Carga();
    // A load that cannot bring in what the window shows says why and calls
    // this: the window is then not shown at all.
    void NoAbrir() { noAbrir_ = true; }
    bool SinAbrir() const { return noAbrir_; }

private:
    bool cargada_ = false;
    bool noAbrir_ = false;
};

// ---- The registry of windows, by class name ----

using FabricaVentana = std::function<QDialog*()>;

namespace Ventanas {

// A feature module registers each of its windows once, by class name
// ("frmDetalleMermas", "FrmQVH", "FrmTipPrnR", "frmPreview").
void Registra(const QString& clase, FabricaVentana fabrica);
void Quita(const QString& clase);
bool Registrada(const QString& clase);
// The whole registry, so that a test can leave it as it found it.
QHash<QString, FabricaVentana> Registro();
void FijaRegistro(const QHash<QString, FabricaVentana>& registro);

// The window of a class that is open now (its shared reference), or nullptr.
QDialog* Actual(const QString& clase);
template <class T>
T* Actual(const QString& clase) {
    return qobject_cast<T*>(Actual(clase));
}

// How a modal window is shown: exec() in the program; tests install a driver
// that acts on the window and closes it, so that no test blocks.
using Mostrador = std::function<void(QDialog*)>;
void FijaMostrador(Mostrador m);  // an empty function restores exec()
void MuestraModal(QDialog* ventana);

// Creates a window of a class, keeps it as the class's shared reference, and
// releases it when the returned guard goes.
class Abierta {
public:
    explicit Abierta(const QString& clase);
    ~Abierta();
    QDialog* ventana() const { return ventana_; }
    Abierta(const Abierta&) = delete;
    Abierta& operator=(const Abierta&) = delete;

private:
    QString clase_;
    QDialog* ventana_ = nullptr;
    QDialog* anterior_ = nullptr;
};

// The window class a key opens, "" when the key opens nothing.
QString ClaseDeClave(const QString& clave);
// Message shown when a key's window is not available in this build.
QString TextoNoDisponible(const QString& clase);

// A key of the protocol, the window class it opens and the members it hands
// that window (so that a test can hold every window to what its key sets).
struct ClaveVentana {
    QString clave, clase;
    QStringList miembros;
    QString resultado;  // the member read back, "" when the key reads none
};
std::vector<ClaveVentana> Claves();

// Sets a public member of a window (a declared Qt property).
void FijaMiembro(QObject* ventana, const char* miembro, const QVariant& valor);

}  // namespace Ventanas

// The window-opening protocol. Returns the window's one result, an empty text,
// or an invalid QVariant for "no value" (both read as "" by Vb::Texto).
// Two entry dialogs take the number of their row apart from the sent copy's
// number: "frmDetalleDirecto" its project (sCorrelProyecto) as element 3 and
// "frmrentaInternacional" its income row (sCorrel_rta) as element 0; an opener
// that leaves that element out or empty gives the row number in sCorrel.
QVariant AbreDetalle(const QString& sRuc, short iAccion, const QString& sNombreForm, const QString& sValor = QString(),
                     const QString& sCasilla = QString(), bool bHistorico = false, const QString& sCorrel = QString(),
                     const QVariantList& vDatos = {});

// A window opened by its class name (not by a key of the protocol): its
// members set in order, shown modally and released; nothing is read back.
void AbreVentana(const QString& clase, const QList<QPair<const char*, QVariant>>& miembros = {});

// The declaration window, the print dialog and the viewer.
void AbreDeclaracion(short iAccion, const QVariantList& vDatos = {});
void AbreImpresion(bool bHistorico);
void AbrePreview(const QString& sNombreArchivo, const QString& sTipo);

// The viewer registers how a report is printed without being shown
// (its reader pDesencripta with a mode other than the screen's).
using ImpresorDirecto = std::function<void(QDialog* visor, const QString& archivo, const QString& tipo)>;
void FijaImpresorDirecto(ImpresorDirecto f);

// Conversions of the protocol.
bool AFlag(const QVariant& v);
