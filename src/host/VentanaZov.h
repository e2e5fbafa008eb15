#pragma once
#include <QDateTime>
#include <QMainWindow>
#include <functional>
#include <vector>

#include "Base.h"

class QTableWidget;
class QPushButton;
class QLabel;

// The host's main window, titled "ZOV": the taxpayers the current user may
// see and their stored and sent returns. From it the user starts the module,
// sends a stored return and starts the summary or the checker for a return.
class VentanaZov : public QMainWindow {
    Q_OBJECT
public:
    // Starts a program with its argument list; replaced in tests.
    using Lanzador =
        std::function<bool(const QString& programa, const QStringList& argumentos, QString* error)>;

    explicit VentanaZov(const QString& carpetaProgramas, QWidget* padre = nullptr);

    // Opens the database of KV000.INI and fills the lists; false with a message.
    bool Carga();
    void FijaLanzador(Lanzador l) { lanzador_ = std::move(l); }
    void FijaReloj(std::function<QDateTime()> r) { reloj_ = std::move(r); }

    void Refresca();
    void EjecutaModulo();
    void EnviaSeleccionada();
    void EjecutaResumen() { EjecutaPrograma(QStringLiteral("quirrin")); }
    void EjecutaVerificacion() { EjecutaPrograma(QStringLiteral("dastrel")); }

    QString RucActual() const;
    QString CorrelActual() const;  // "" for the stored return

protected:
    void changeEvent(QEvent* e) override;

private:
    void ArmaVentana();
    void CargaContribuyentes();
    void CargaDeclaraciones();
    void EjecutaPrograma(const QString& nombre);
    void ActualizaBotones();

    QString carpeta_;
    QString usuario_;
    BaseDatos base_;
    Lanzador lanzador_;
    std::function<QDateTime()> reloj_;
    QLabel* lblUsuario_ = nullptr;
    QTableWidget* grdContribuyentes_ = nullptr;
    QTableWidget* grdDeclaraciones_ = nullptr;
    QPushButton* cmdModulo_ = nullptr;
    QPushButton* cmdEnviar_ = nullptr;
    QPushButton* cmdResumen_ = nullptr;
    QPushButton* cmdVerificar_ = nullptr;
};

namespace Anfitrion {

struct Contribuyente {
    QString ruc;
    QString nombre;
    QString usuario;
};

// The taxpayers (RUC holders) a user may see: every one for a user of tipo
// "0", otherwise those registered under the user's name; a user without a
// CLAVES row counts as restricted.
std::vector<Contribuyente> ContribuyentesVisibles(BaseDatos& base, const QString& usuario);

}  // namespace Anfitrion
