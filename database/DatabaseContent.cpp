/*
 * Exchanges two databases member by member, so that each ends up with what the other held. The
 * list is kept by hand: a new member of VKBaza that holds file data has to be added here too, or
 * it stays behind with the wrong records.
 */
#include "database/DatabaseContent.h"

#include <utility>

#include "database/VKBaza.h"

void SwapDatabaseContent(VKBaza& a, VKBaza& b) {
    using std::swap;
    swap(a.Osoby, b.Osoby);
    swap(a.Rodziny, b.Rodziny);
    swap(a.Zdjecia, b.Zdjecia);
    swap(a.Zdarzenia, b.Zdarzenia);
    swap(a.ZdjeciaGrupowe, b.ZdjeciaGrupowe);
    swap(a.Zrodla, b.Zrodla);
    swap(a.Odwolania, b.Odwolania);
    swap(a.KartyGrobow, b.KartyGrobow);
    swap(a.Miejsca, b.Miejsca);
    swap(a.Widoki, b.Widoki);
    swap(a.MapaOsob, b.MapaOsob);
    swap(a.MapaRodzin, b.MapaRodzin);

    // The counter goes with the records whose IDs it continues.
    swap(a.NastepneId, b.NastepneId);
    swap(a.NazwaPliku, b.NazwaPliku);
    swap(a.Nazwa, b.Nazwa);
    swap(a.Autor, b.Autor);
    swap(a.Kontakt, b.Kontakt);
    swap(a.Uwagi, b.Uwagi);
    swap(a.Data, b.Data);
    swap(a.NazwaBackup, b.NazwaBackup);
    swap(a.GUID, b.GUID);
    swap(a.ToDoListOldVersionLoaded, b.ToDoListOldVersionLoaded);
    swap(a.ListaRodzin, b.ListaRodzin);
    swap(a.Historia, b.Historia);
    swap(a.MonografiePrywatne, b.MonografiePrywatne);
    swap(a.Monografie, b.Monografie);
    swap(a.MaMonografie, b.MaMonografie);
    swap(a.Komentarze, b.Komentarze);
    swap(a.ListaToDo, b.ListaToDo);
    swap(a.MaPolaDodatkowe, b.MaPolaDodatkowe);

    // The change marks move with the data they speak of.
    swap(a.Zmodyfikowana, b.Zmodyfikowana);
    swap(a.ZmienioneDane, b.ZmienioneDane);
    swap(a.ZmienioneListy, b.ZmienioneListy);
    swap(a.ZmienioneZdjecia, b.ZmienioneZdjecia);
}
