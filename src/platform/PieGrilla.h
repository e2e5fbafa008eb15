#pragma once
#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>

class Grilla;
class QHeaderView;
class QStandardItemModel;

// The footer row of a grid (its FooterText per column): one text under each
// column, kept under it when the columns are resized, hidden, moved or
// scrolled. Placed under the grid by its owner's layout. Texts are kept by
// column name, so they survive the grid reading its rows again.
class PieGrilla : public QWidget {
    Q_OBJECT
public:
    explicit PieGrilla(Grilla* grilla, QWidget* parent = nullptr);

    void FijaTexto(const QString& columna, const QString& texto);
    QString Texto(const QString& columna) const;
    // A column whose footer is an amount shows it with thousands separators
    // (its text stays as set); the text shown under the column.
    void FijaMiles(const QString& columna);
    QString TextoMostrado(const QString& columna) const;

private:
    void Sincroniza();
    void AplicaTextos();

    Grilla* grilla_;
    QHeaderView* cabecera_;
    QStandardItemModel* modelo_;
    QHash<QString, QString> textos_;  // by lower-case column name
    QSet<QString> miles_;             // by lower-case column name
};
