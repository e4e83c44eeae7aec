<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AircraftSelector</name>
    <message>
        <source>Select an aircraft...</source>
        <translation>Choisissez un avion...</translation>
    </message>
    <message>
        <source>Aircraft Selector</source>
        <translation>Choix de l&apos;avion</translation>
    </message>
</context>
<context>
    <name>CKeyAssigner</name>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Key Assignment</source>
        <translation>Affectation de touche</translation>
    </message>
    <message>
        <source>%1 is already assigned to
</source>
        <translation>%1 est déjà affectée à
</translation>
    </message>
    <message>
        <source>
Replace: %1 gets %2, and %3 is left with no key.
Keep Both: both commands react to %2.</source>
        <translation>
Remplacer : %1 reçoit %2, et %3 reste sans touche.
Garder les deux : les deux commandes réagissent à %2.</translation>
    </message>
    <message>
        <source>
Replace: %1 gets %2, and the commands above are left with no key.
Keep Both: all these commands react to %2.</source>
        <translation>
Remplacer : %1 reçoit %2, et les commandes ci-dessus restent sans touche.
Garder les deux : toutes ces commandes réagissent à %2.</translation>
    </message>
    <message>
        <source>Key already assigned</source>
        <translation>Touche déjà affectée</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Garder les deux</translation>
    </message>
    <message>
        <source>ALT modifier is not authorized, please use another.</source>
        <translation>Le modificateur ALT n&apos;est pas autorisé, choisissez-en un autre.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Press the key to assign,
then OK to accept or Cancel to abort.</source>
        <translation>Appuyez sur la touche à affecter,
puis OK pour valider ou Annuler.</translation>
    </message>
</context>
<context>
    <name>CKeyConfig</name>
    <message>
        <source>Key Assignment</source>
        <translation>Affectation de touche</translation>
    </message>
    <message>
        <source>&amp;Change Assignment</source>
        <translation>&amp;Changer l&apos;affectation</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Key Assignments</source>
        <translation>Affectation des touches</translation>
    </message>
    <message>
        <source>Select a command</source>
        <translation>Choisissez une commande</translation>
    </message>
    <message>
        <source>Please select a command first.</source>
        <translation>Choisissez d&apos;abord une commande.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>key assignments</source>
        <translation>les affectations de touches</translation>
    </message>
</context>
<context>
    <name>CMainMenuDlg</name>
    <message>
        <source>Aircraft Configuration</source>
        <translation>Configuration de l&apos;avion</translation>
    </message>
    <message>
        <source>Load Manager</source>
        <translation>Gestion du chargement</translation>
    </message>
    <message>
        <source>Fuel Planner</source>
        <translation>Calcul carburant</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Volaro Config Volume 2</source>
        <translation>Volaro Config Volume 2</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Affectation des touches</translation>
    </message>
    <message>
        <source>NOTE: Any change made in the configuration window will be taken into account
           only next time the aircraft is loaded in Flight Simulator.</source>
        <translation>NOTE : toute modification faite dans la fenêtre de configuration ne sera prise en compte
           qu&apos;au prochain chargement de l&apos;avion dans Flight Simulator.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Sorry, this aircraft is not installed on your system</source>
        <translation>Désolé, cet avion n&apos;est pas installé sur votre système</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>new payload</source>
        <translation>la nouvelle charge marchande</translation>
    </message>
    <message>
        <source>The new payload has been saved in the aircraft file (aircraft.cfg).
It will be taken into account next time the aircraft is loaded in FS.</source>
        <translation>La nouvelle charge marchande a été enregistrée dans le fichier de l&apos;avion (aircraft.cfg).
Elle sera prise en compte au prochain chargement de l&apos;avion dans FS.</translation>
    </message>
</context>
<context>
    <name>ConfigurationDialog</name>
    <message>
        <source>User Experience (Realism)</source>
        <translation>Expérience (réalisme)</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>IRS Alignment Time</source>
        <translation>Durée d&apos;alignement IRS</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Système d&apos;unités</translation>
    </message>
    <message>
        <source>Metric System (KG)</source>
        <translation>Métrique (kg)</translation>
    </message>
    <message>
        <source>Imperial System (Lbs)</source>
        <translation>Impérial (lb)</translation>
    </message>
    <message>
        <source>Panel Sound Volume</source>
        <translation>Volume sonore du tableau de bord</translation>
    </message>
    <message>
        <source>Network Flight</source>
        <translation>Vol en réseau</translation>
    </message>
    <message>
        <source>Use FSUIPC for Squawk Box 3 support</source>
        <translation>FSUIPC pour Squawk Box 3</translation>
    </message>
    <message>
        <source>MCDU Keyboard Input</source>
        <translation>Saisie MCDU au clavier</translation>
    </message>
    <message>
        <source>Key Modifiers</source>
        <translation>Modificateur</translation>
    </message>
    <message>
        <source>Key Locks</source>
        <translation>Verrouillage</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Control-Shift</source>
        <translation>Ctrl-Maj</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Sans</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Arrêt défil</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Verr Maj</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Verr Num</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Cold &amp;&amp; Dark</source>
        <translation>Cold &amp;&amp; Dark</translation>
    </message>
    <message>
        <source>Pushback</source>
        <translation>Pushback</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PPU</source>
        <translation>PPU</translation>
    </message>
    <message>
        <source>Auto-Pause</source>
        <translation>Pause automatique</translation>
    </message>
    <message>
        <source>Pause 20 NM before Top of Descent</source>
        <translation>Pause 20 NM avant le TOD</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Cold &amp; Dark request</source>
        <translation>la demande Cold &amp; Dark</translation>
    </message>
    <message>
        <source>The aircraft will be Cold &amp; Dark
next time you load it in FS.</source>
        <translation>L&apos;avion sera Cold &amp; Dark
au prochain chargement dans FS.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>les préférences</translation>
    </message>
</context>
<context>
    <name>FetchProgress</name>
    <message>
        <source>Fetch OFP</source>
        <translation>Téléchargement de l&apos;OFP</translation>
    </message>
    <message>
        <source>Fetching the latest flight plan of SimBrief pilot ID %1
from %2...</source>
        <translation>Téléchargement du dernier plan de vol de l&apos;ID pilote SimBrief %1
depuis %2...</translation>
    </message>
    <message>
        <source>Fetching the latest flight plan of SimBrief user %1
from %2...</source>
        <translation>Téléchargement du dernier plan de vol de l&apos;utilisateur SimBrief %1
depuis %2...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LoadManagerDialog</name>
    <message>
        <source>Payload</source>
        <translation>Charge marchande</translation>
    </message>
    <message>
        <source>Pax</source>
        <translation>Pax</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Business Class</source>
        <translation>Classe affaires</translation>
    </message>
    <message>
        <source>Economy Class</source>
        <translation>Classe éco</translation>
    </message>
    <message>
        <source>Forward Cargo</source>
        <translation>Soute avant</translation>
    </message>
    <message>
        <source>Aft Cargo</source>
        <translation>Soute arrière</translation>
    </message>
    <message>
        <source>Total Weight</source>
        <translation>Masse totale</translation>
    </message>
    <message>
        <source>Pax Weight</source>
        <translation>Masse pax</translation>
    </message>
    <message>
        <source>Cargo Weight</source>
        <translation>Masse fret</translation>
    </message>
    <message>
        <source>Aircraft Weight</source>
        <translation>Masse avion</translation>
    </message>
    <message>
        <source>Weight Unit</source>
        <translation>Unité de masse</translation>
    </message>
    <message>
        <source>Metric (KG)</source>
        <translation>Métrique (kg)</translation>
    </message>
    <message>
        <source>Imperial (LBS)</source>
        <translation>Impérial (lb)</translation>
    </message>
    <message>
        <source>ZFW CG</source>
        <translation>Centrage ZFW</translation>
    </message>
    <message>
        <source>Target ZFW</source>
        <translation>ZFW visée</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>From flight &amp;plan...</source>
        <translation>Du &amp;plan de vol...</translation>
    </message>
    <message>
        <source>A330-200 Load Manager</source>
        <translation>Gestion du chargement A330-200</translation>
    </message>
    <message>
        <source>A330-300 Load Manager</source>
        <translation>Gestion du chargement A330-300</translation>
    </message>
    <message>
        <source>A340-300 Load Manager</source>
        <translation>Gestion du chargement A340-300</translation>
    </message>
    <message>
        <source>A340-600 Load Manager</source>
        <translation>Gestion du chargement A340-600</translation>
    </message>
    <message>
        <source>max %1 %2</source>
        <translation>max %1 %2</translation>
    </message>
    <message>
        <source>Passengers and cargo as a SimBrief flight plan (OFP) loads them.</source>
        <translation>Passagers et fret tels que les charge un plan de vol SimBrief (OFP).</translation>
    </message>
    <message>
        <source>fetched from SimBrief</source>
        <translation>téléchargé de SimBrief</translation>
    </message>
    <message>
        <source>From Flight Plan</source>
        <translation>Depuis un plan de vol</translation>
    </message>
    <message>
        <source>SimBrief flight plans (*.xml);;All files (*)</source>
        <translation>Plans de vol SimBrief (*.xml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The flight plan
%1
cannot be loaded: %2.
Nothing was changed.</source>
        <translation>Le plan de vol
%1
ne peut pas être chargé : %2.
Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>The target ZFW must be from %1 to %2 %3.</source>
        <translation>La ZFW visée doit être comprise entre %1 et %2 %3.</translation>
    </message>
</context>
<context>
    <name>LoadManagerTool</name>
    <message>
        <source>no such aircraft</source>
        <translation>cet avion n&apos;existe pas</translation>
    </message>
    <message>
        <source>none of the aircraft&apos;s files could be opened</source>
        <translation>aucun des fichiers de l&apos;avion n&apos;a pu être ouvert</translation>
    </message>
</context>
<context>
    <name>LoadSheet</name>
    <message>
        <source>%1 not known</source>
        <translation>%1 inconnue</translation>
    </message>
    <message>
        <source>%1 at every weight</source>
        <translation>%1 à toutes les masses</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>inconnues</translation>
    </message>
    <message>
        <source>the manufacturer&apos;s charts, approximate</source>
        <translation>abaques du constructeur, approchées</translation>
    </message>
    <message>
        <source>entered by the pilot</source>
        <translation>saisies par le pilote</translation>
    </message>
    <message>
        <source>the aircraft file&apos;s</source>
        <translation>celles du fichier de l&apos;avion</translation>
    </message>
    <message>
        <source>Load Sheet %1</source>
        <translation>Devis de masse %1</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>From - To</source>
        <translation>De - À</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Aircraft</source>
        <translation>Avion</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>Edition: %1 UTC</source>
        <translation>Édition : %1 UTC</translation>
    </message>
    <message>
        <source>Weights in %1</source>
        <translation>Masses en %1</translation>
    </message>
    <message>
        <source>pounds (lb)</source>
        <translation>livres (lb)</translation>
    </message>
    <message>
        <source>kilograms (kg)</source>
        <translation>kilogrammes (kg)</translation>
    </message>
    <message>
        <source>Load in Compartments</source>
        <translation>Chargement par compartiment</translation>
    </message>
    <message>
        <source>Business Class: %1 pax</source>
        <translation>Classe affaires : %1 pax</translation>
    </message>
    <message>
        <source>Economy Class: %1 pax</source>
        <translation>Classe économique : %1 pax</translation>
    </message>
    <message>
        <source>Pax Weight: %1 pax</source>
        <translation>Masse passagers : %1 pax</translation>
    </message>
    <message>
        <source>Forward Cargo: %1%</source>
        <translation>Soute avant : %1%</translation>
    </message>
    <message>
        <source>Aft Cargo: %1%</source>
        <translation>Soute arrière : %1%</translation>
    </message>
    <message>
        <source>Cargo Weight</source>
        <translation>Masse fret</translation>
    </message>
    <message>
        <source>Weights and Limits</source>
        <translation>Masses et limites</translation>
    </message>
    <message>
        <source>Aircraft Weight</source>
        <translation>Masse de l&apos;avion</translation>
    </message>
    <message>
        <source>Payload</source>
        <translation>Charge marchande</translation>
    </message>
    <message>
        <source>UNDERLOAD</source>
        <translation>SOUS-CHARGE</translation>
    </message>
    <message>
        <source>OVERLOAD</source>
        <translation>SURCHARGE</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Centrage</translation>
    </message>
    <message>
        <source>CG limits (% MAC)</source>
        <translation>Limites (% MAC)</translation>
    </message>
    <message>
        <source>CG within limits</source>
        <translation>Dans les limites</translation>
    </message>
    <message>
        <source>Limits from</source>
        <translation>Origine des limites</translation>
    </message>
    <message>
        <source>CG limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>Fuel Plan</source>
        <translation>Plan carburant</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Cruising Level</source>
        <translation>Niveau de croisière</translation>
    </message>
    <message>
        <source>Cost Index</source>
        <translation>Cost index</translation>
    </message>
    <message>
        <source>Block Fuel (FOB)</source>
        <translation>Carburant bloc (FOB)</translation>
    </message>
    <message>
        <source>Trip Fuel</source>
        <translation>Carburant d&apos;étape</translation>
    </message>
    <message>
        <source>Route Reserve: %1%</source>
        <translation>Réserve de route : %1%</translation>
    </message>
    <message>
        <source>Final Fuel</source>
        <translation>Réserve finale</translation>
    </message>
    <message>
        <source>Taxi Fuel</source>
        <translation>Carburant de roulage</translation>
    </message>
    <message>
        <source>Block Fuel Source</source>
        <translation>Origine du carburant bloc</translation>
    </message>
    <message>
        <source>from the plan</source>
        <translation>du plan de vol</translation>
    </message>
    <message>
        <source>computed</source>
        <translation>calculé</translation>
    </message>
    <message>
        <source>Tanks (%1)</source>
        <translation>Réservoirs (%1)</translation>
    </message>
    <message>
        <source>Inner, each (LEFT / RIGHT)</source>
        <translation>Intérieurs, chacun (G / D)</translation>
    </message>
    <message>
        <source>Outer, each</source>
        <translation>Extérieurs, chacun</translation>
    </message>
    <message>
        <source>CENTER</source>
        <translation>CENTRAL</translation>
    </message>
    <message>
        <source>TRIM</source>
        <translation>TRIM</translation>
    </message>
    <message>
        <source>WARNING: the zero fuel weight exceeds the maximum.</source>
        <translation>ATTENTION : la masse sans carburant dépasse le maximum.</translation>
    </message>
    <message>
        <source>WARNING: the take-off weight exceeds the maximum.</source>
        <translation>ATTENTION : la masse au décollage dépasse le maximum.</translation>
    </message>
    <message>
        <source>WARNING: the landing weight exceeds the maximum.</source>
        <translation>ATTENTION : la masse à l&apos;atterrissage dépasse le maximum.</translation>
    </message>
    <message>
        <source>WARNING: the block fuel exceeds what the tanks hold.</source>
        <translation>ATTENTION : le carburant bloc dépasse la capacité des réservoirs.</translation>
    </message>
    <message>
        <source>WARNING: the distance is too short for the cruising altitude; this fuel plan is not valid.</source>
        <translation>ATTENTION : la distance est trop courte pour l&apos;altitude de croisière ; ce plan carburant n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>WARNING: %1.</source>
        <translation>ATTENTION : %1.</translation>
    </message>
    <message>
        <source>The aircraft file&apos;s own CG limits, %1 %2 MAC, differ from the manufacturer&apos;s used here.</source>
        <translation>Les limites de centrage du fichier de l&apos;avion, %1 %2 MAC, diffèrent de celles du constructeur utilisées ici.</translation>
    </message>
    <message>
        <source>No take-off and landing CG: %1.</source>
        <translation>Pas de centrage au décollage ni à l&apos;atterrissage : %1.</translation>
    </message>
    <message>
        <source>Note: the payload above gives a zero fuel weight of %1; the fuel plan is for %2.</source>
        <translation>Remarque : la charge marchande ci-dessus donne une masse sans carburant de %1 ; le plan carburant est fait pour %2.</translation>
    </message>
    <message>
        <source>LMC (last-minute changes): ________</source>
        <translation>LMC (modifications de dernière minute) : ________</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>CG (% MAC)</source>
        <translation>Centrage (% MAC)</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>le PDF n&apos;a pas pu être commencé</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>LoadSheetExport</name>
    <message>
        <source>The load sheet needs the payload of the aircraft,
but its aircraft.cfg cannot be read.</source>
        <translation>Le devis de masse a besoin de la charge marchande de l&apos;avion,
mais son aircraft.cfg ne peut pas être lu.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>The payload saved for the %1 gives a zero fuel weight of %2 %4;
the plan shown is for %3 %4. A load sheet is for one flight.

Plan with the payload&apos;s zero fuel weight and print that plan?</source>
        <translation>La charge marchande enregistrée pour l&apos;%1 donne une masse sans carburant de %2 %4 ;
le plan affiché est fait pour %3 %4. Un devis de masse vaut pour un seul vol.

Refaire le plan avec la masse sans carburant de la charge marchande et imprimer ce plan ?</translation>
    </message>
    <message>
        <source>Load sheet</source>
        <translation>Devis de masse</translation>
    </message>
    <message>
        <source>Plan again</source>
        <translation>Refaire le plan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No load sheet is printed for this plan:
%1</source>
        <translation>Aucun devis de masse n&apos;est imprimé pour ce plan :
%1</translation>
    </message>
    <message>
        <source>Export load sheet</source>
        <translation>Exporter le devis de masse</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The load sheet could not be saved to
%1:
%2</source>
        <translation>Le devis de masse n&apos;a pas pu être enregistré dans
%1 :
%2</translation>
    </message>
    <message>
        <source>The load sheet was saved to
%1</source>
        <translation>Le devis de masse a été enregistré dans
%1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>PilotBox</name>
    <message>
        <source>SimBrief user</source>
        <translation>Utilisateur SimBrief</translation>
    </message>
    <message>
        <source>Your SimBrief &amp;user name or pilot ID:</source>
        <translation>Votre nom d&apos;&amp;utilisateur ou ID pilote SimBrief :</translation>
    </message>
    <message>
        <source>Digits only are taken as the pilot ID (SimBrief&apos;s Account Settings show it).
It is remembered for the next fetch.</source>
        <translation>Des chiffres seuls sont pris pour l&apos;ID pilote (voir Account Settings sur SimBrief).
Il est retenu pour le prochain téléchargement.</translation>
    </message>
    <message>
        <source>Fetch</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>PlanSourceDialog</name>
    <message>
        <source>Load the passengers and cargo of a SimBrief flight plan (OFP) into the aircraft.</source>
        <translation>Charger dans l&apos;avion les passagers et le fret d&apos;un plan de vol SimBrief (OFP).</translation>
    </message>
    <message>
        <source>&amp;Fetch from SimBrief</source>
        <translation>&amp;Télécharger de SimBrief</translation>
    </message>
    <message>
        <source>&amp;Open a file...</source>
        <translation>&amp;Ouvrir un fichier...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>From Flight Plan</source>
        <translation>Depuis un plan de vol</translation>
    </message>
    <message>
        <source>not available in this version</source>
        <translation>absent de cette version</translation>
    </message>
</context>
<context>
    <name>SimBriefFetch</name>
    <message>
        <source>The SimBrief user name cannot be remembered in
%1
It is used for this fetch only.</source>
        <translation>Le nom d&apos;utilisateur SimBrief ne peut pas être retenu dans
%1
Il ne sert que pour ce téléchargement.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>The latest flight plan of %1
cannot be fetched: %2.
Nothing was changed.</source>
        <translation>Le dernier plan de vol de %1
ne peut pas être téléchargé : %2.
Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>

Change the SimBrief user name or pilot ID and fetch again?</source>
        <translation>

Changer le nom d&apos;utilisateur ou l&apos;ID pilote SimBrief et télécharger à nouveau ?</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Changer...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Upgrade2Dlg</name>
    <message>
        <source>Volaro Upgrade v2 Installer</source>
        <translation>Installation de Volaro Upgrade v2</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>You can not exit now before the aircraft gauge has 
been upgraded to version 2.</source>
        <translation>Vous ne pouvez pas quitter avant que la jauge de l&apos;avion 
ait été mise à jour en version 2.</translation>
    </message>
    <message>
        <source>ABORT</source>
        <translation>ABANDON</translation>
    </message>
    <message>
        <source>This application installs the Volaro Upgrade v2 and upgrades all the aircrafts accordingly.</source>
        <translation>Cette application installe Volaro Upgrade v2 et met à jour tous les avions en conséquence.</translation>
    </message>
</context>
<context>
    <name>UpgradeRun</name>
    <message>
        <source>Start the upgrader with the simulator folder as its argument.</source>
        <translation>Lancez upgrader avec le dossier du simulateur en argument.</translation>
    </message>
    <message>
        <source>No simulator folder was given on the command line: the gauges were looked for at the root of the current drive.</source>
        <translation>Aucun dossier du simulateur n&apos;a été donné sur la ligne de commande : les jauges ont été cherchées à la racine du lecteur courant.</translation>
    </message>
    <message>
        <source>The simulator folder %1 does not exist.</source>
        <translation>Le dossier du simulateur %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>No gauge of the package was found in %1.</source>
        <translation>Aucune jauge du paquet n&apos;a été trouvée dans %1.</translation>
    </message>
    <message>
        <source>Nothing can be upgraded there: start the upgrader with the simulator folder the package is installed in.</source>
        <translation>Rien ne peut y être mis à jour : lancez upgrader avec le dossier du simulateur où le paquet est installé.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>START is not offered: there is no gauge here to upgrade, as told below.</source>
        <translation>DÉMARRER n&apos;est pas proposé : il n&apos;y a ici aucune jauge à mettre à jour, comme expliqué ci-dessous.</translation>
    </message>
    <message>
        <source>Press &apos;End&apos; to exit.</source>
        <translation>Appuyez sur « Fin » pour quitter.</translation>
    </message>
    <message>
        <source>This application will upgrade your Volaro aircrafts from Upgrade Version 1 to Version 2.</source>
        <translation>Cette application va mettre à jour vos avions Volaro de l&apos;Upgrade version 1 à la version 2.</translation>
    </message>
    <message>
        <source>This is for Upgrade V1 users ONLY, you MUST have the Upgrade Version 1 installed.</source>
        <translation>Réservé aux utilisateurs de l&apos;Upgrade V1 : l&apos;Upgrade version 1 DOIT être installé.</translation>
    </message>
    <message>
        <source>Don&apos;t be surprised if you see DOS windows appear and disappear.</source>
        <translation>Ne soyez pas surpris de voir des fenêtres DOS apparaître et disparaître.</translation>
    </message>
    <message>
        <source>Press &apos;START&apos; to begin...</source>
        <translation>Appuyez sur « DÉMARRER » pour commencer...</translation>
    </message>
    <message>
        <source>The install log %1 could not be written: %2.</source>
        <translation>Le journal d&apos;installation %1 n&apos;a pas pu être écrit : %2.</translation>
    </message>
    <message>
        <source>No panel update needed.</source>
        <translation>Aucune mise à jour du tableau de bord nécessaire.</translation>
    </message>
    <message>
        <source>%1 gauge not installed, skipping</source>
        <translation>Jauge %1 non installée, ignorée</translation>
    </message>
    <message>
        <source>- Starting Update of the %1 gauge -</source>
        <translation>- Début de la mise à jour de la jauge %1 -</translation>
    </message>
    <message>
        <source>Checking the existence of the gauge backup...</source>
        <translation>Recherche de la sauvegarde de la jauge...</translation>
    </message>
    <message>
        <source>Upgrade v1 gauge file %1 already backup</source>
        <translation>Fichier de jauge Upgrade v1 %1 déjà sauvegardé</translation>
    </message>
    <message>
        <source>Upgrade v1 backup gauge file not found</source>
        <translation>Sauvegarde de la jauge Upgrade v1 introuvable</translation>
    </message>
    <message>
        <source>Checking the signature of the base gauge...</source>
        <translation>Vérification de la signature de la jauge de base...</translation>
    </message>
    <message>
        <source>Valid (Upgrade v1)</source>
        <translation>Valide (Upgrade v1)</translation>
    </message>
    <message>
        <source>Valid (MCDU Upgrade)</source>
        <translation>Valide (MCDU Upgrade)</translation>
    </message>
    <message>
        <source>The %1 gauge was not found...</source>
        <translation>La jauge %1 est introuvable...</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>The %1 gauge is not the right one.
Please install Upgrade v1 first.</source>
        <translation>La jauge %1 n&apos;est pas la bonne.
Installez d&apos;abord l&apos;Upgrade v1.</translation>
    </message>
    <message>
        <source>Creating backup gauge...</source>
        <translation>Création de la sauvegarde de la jauge...</translation>
    </message>
    <message>
        <source>Copying %1 to %2</source>
        <translation>Copie de %1 vers %2</translation>
    </message>
    <message>
        <source>Error in copying the backup gauge file</source>
        <translation>Erreur lors de la copie de la sauvegarde de la jauge</translation>
    </message>
    <message>
        <source>Creating the new gauge...</source>
        <translation>Création de la nouvelle jauge...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Error in launching the patching program...</source>
        <translation>Erreur au lancement du programme de correctif...</translation>
    </message>
    <message>
        <source>Checking the signature of the generated gauge...</source>
        <translation>Vérification de la signature de la jauge créée...</translation>
    </message>
    <message>
        <source>Successful.</source>
        <translation>Réussi.</translation>
    </message>
    <message>
        <source>The new gauge generation was not successful.
Check failed...</source>
        <translation>La création de la nouvelle jauge a échoué.
Vérification négative...</translation>
    </message>
    <message>
        <source>The new gauge file could not be found.
Generation failed...</source>
        <translation>Le fichier de la nouvelle jauge est introuvable.
La création a échoué...</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Faulty generated gauge deleted.</source>
        <translation>Jauge défectueuse supprimée.</translation>
    </message>
    <message>
        <source>The faulty generated gauge could not be deleted</source>
        <translation>La jauge défectueuse n&apos;a pas pu être supprimée</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Restoring the backup gauge...</source>
        <translation>Restauration de la sauvegarde de la jauge...</translation>
    </message>
    <message>
        <source>Gauge restore completed.</source>
        <translation>Jauge restaurée.</translation>
    </message>
    <message>
        <source>The backup gauge could not be restored</source>
        <translation>La sauvegarde de la jauge n&apos;a pas pu être restaurée</translation>
    </message>
    <message>
        <source>Updating aircraft.cfg...</source>
        <translation>Mise à jour de aircraft.cfg...</translation>
    </message>
    <message>
        <source>Creating a backup copy of the aircraft.cfg file named aircraft.upg1...</source>
        <translation>Sauvegarde du fichier aircraft.cfg sous le nom aircraft.upg1...</translation>
    </message>
    <message>
        <source>Error in copying the backup aircraft file</source>
        <translation>Erreur lors de la copie de la sauvegarde du fichier de l&apos;avion</translation>
    </message>
    <message>
        <source>The aircraft file could not be updated: %1 (it is missing or cannot be read)</source>
        <translation>Le fichier de l&apos;avion n&apos;a pas pu être mis à jour : %1 (absent ou illisible)</translation>
    </message>
    <message>
        <source>Aircraft updated (ADF2 added).</source>
        <translation>Avion mis à jour (ADF2 ajouté).</translation>
    </message>
    <message>
        <source>The aircraft file could not be updated: %1 (%2)</source>
        <translation>Le fichier de l&apos;avion n&apos;a pas pu être mis à jour : %1 (%2)</translation>
    </message>
    <message>
        <source>Upgrade v2 already installed.</source>
        <translation>Upgrade v2 déjà installé.</translation>
    </message>
    <message>
        <source>%1 successfully upgraded in v2.</source>
        <translation>%1 mis à jour en v2 avec succès.</translation>
    </message>
    <message>
        <source>Fatal error for %1</source>
        <translation>Erreur fatale pour %1</translation>
    </message>
    <message>
        <source>Installation of Upgrade v2 successfully completed !!</source>
        <translation>Installation de l&apos;Upgrade v2 réussie !</translation>
    </message>
    <message>
        <source>Errors occured, please see the log file: %1</source>
        <translation>Des erreurs se sont produites, voyez le journal : %1</translation>
    </message>
    <message>
        <source>The simulator folder &quot;%1&quot; contains characters that the upgrade cannot use in a path.</source>
        <translation>Le dossier du simulateur « %1 » contient des caractères que la mise à jour ne peut pas utiliser dans un chemin.</translation>
    </message>
    <message>
        <source>The simulator folder given on the command line is too long: at most %1 characters can be used.</source>
        <translation>Le dossier du simulateur donné sur la ligne de commande est trop long : %1 caractères au plus peuvent être utilisés.</translation>
    </message>
</context>
<context>
    <name>art</name>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Realism, units, sound, MCDU keyboard, cold &amp; dark</source>
        <translation>Réalisme, unités, son, clavier MCDU, cold &amp; dark</translation>
    </message>
    <message>
        <source>Load Manager</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Passengers, cargo and zero fuel weight</source>
        <translation>Passagers, fret et masse sans carburant</translation>
    </message>
    <message>
        <source>Fuel Planner</source>
        <translation>Carburant</translation>
    </message>
    <message>
        <source>Trip fuel, reserves, block fuel and tanks</source>
        <translation>Carburant d&apos;étape, réserves, carburant bloc, réservoirs</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Keyboard shortcuts for 85 cockpit commands</source>
        <translation>Raccourcis clavier de 85 commandes du cockpit</translation>
    </message>
    <message>
        <source>preferences of the aircraft package</source>
        <translation>préférences du paquet de l&apos;avion</translation>
    </message>
    <message>
        <source>Passengers</source>
        <translation>Passagers</translation>
    </message>
    <message>
        <source>Cargo</source>
        <translation>Fret</translation>
    </message>
    <message>
        <source>Zero Fuel Weight</source>
        <translation>Masse sans carburant</translation>
    </message>
    <message>
        <source>Twin-engine, long range</source>
        <translation>Biréacteur, long-courrier</translation>
    </message>
    <message>
        <source>Twin-engine, stretched cabin</source>
        <translation>Biréacteur, cabine allongée</translation>
    </message>
    <message>
        <source>Four-engine, long range</source>
        <translation>Quadriréacteur, long-courrier</translation>
    </message>
    <message>
        <source>Four-engine, ultra long range</source>
        <translation>Quadriréacteur, très long-courrier</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>show this text</source>
        <translation>affiche ce texte</translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>argument inconnu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Usage : </translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Exit status: </source>
        <translation>Code de sortie : </translation>
    </message>
    <message>
        <source>See &apos;%1 --help&apos;.</source>
        <translation>Voir &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>print the resolved simulator folder and preferences path</source>
        <translation>affiche le dossier du simulateur et le chemin des préférences retenus</translation>
    </message>
    <message>
        <source>print the preferences</source>
        <translation>affiche les préférences</translation>
    </message>
    <message>
        <source>print every command with its shortcut</source>
        <translation>affiche chaque commande avec son raccourci</translation>
    </message>
    <message>
        <source>show or save the payload of one aircraft</source>
        <translation>affiche ou enregistre la charge marchande d&apos;un avion</translation>
    </message>
    <message>
        <source>compute a fuel plan</source>
        <translation>calcule un plan carburant</translation>
    </message>
    <message>
        <source>list the kept versions of the files the tools replaced</source>
        <translation>liste les versions conservées des fichiers remplacés par les outils</translation>
    </message>
    <message>
        <source>put a kept version of a file, or a whole save, back</source>
        <translation>remet une version conservée d&apos;un fichier, ou tout un enregistrement</translation>
    </message>
    <message>
        <source>write the load sheet of a flight as a PDF</source>
        <translation>écrit le devis de masse d&apos;un vol en PDF</translation>
    </message>
    <message>
        <source>configurator: no display to show the main menu on.
Use &apos;configurator --screenshots DIR&apos; to render every window to PNG files,
or a command that needs no display (see --help).
</source>
        <translation>configurator : aucun écran pour afficher le menu principal.
Utilisez &apos;configurator --screenshots DIR&apos; pour dessiner chaque fenêtre en PNG,
ou une commande qui n&apos;a pas besoin d&apos;écran (voir --help).
</translation>
    </message>
    <message>
        <source>configurator: cannot create the folder %1</source>
        <translation>configurator : impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>0 done, 1 the simulator folder is missing, 2 bad arguments</source>
        <translation>0&#xa0;fait, 1&#xa0;dossier du simulateur absent, 2&#xa0;arguments incorrects</translation>
    </message>
    <message>
        <source>No backups in %1</source>
        <translation>Aucune sauvegarde dans %1</translation>
    </message>
    <message>
        <source>Backups in %1</source>
        <translation>Sauvegardes dans %1</translation>
    </message>
    <message>
        <source>save %1</source>
        <translation>enregistrement %1</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 octet</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>name the keys as this keyboard layout does (else the one in force)</source>
        <translation>nomme les touches comme cette disposition de clavier (sinon celle en vigueur)</translation>
    </message>
    <message>
        <source>Key assignments from %1 (French keyboard layout)</source>
        <translation>Affectation des touches de %1 (clavier français)</translation>
    </message>
    <message>
        <source>Key assignments from %1 (English keyboard layout)</source>
        <translation>Affectation des touches de %1 (clavier anglais)</translation>
    </message>
    <message>
        <source>Prints every command of the key assignments with its shortcut, as the
key assignments window loads them from Prefs.cfg: a cheat sheet.</source>
        <translation>Affiche chaque commande de l&apos;affectation des touches avec son raccourci, tel
que la fenêtre d&apos;affectation les lit dans Prefs.cfg : un aide-mémoire.</translation>
    </message>
    <message>
        <source>0 done, 1 the simulator folder is missing or Prefs.cfg cannot be read, 2 bad arguments</source>
        <translation>0&#xa0;fait, 1&#xa0;dossier du simulateur absent ou Prefs.cfg illisible, 2&#xa0;arguments incorrects</translation>
    </message>
    <message>
        <source>--layout needs &apos;en&apos; or &apos;fr&apos;</source>
        <translation>--layout attend &apos;en&apos; ou &apos;fr&apos;</translation>
    </message>
    <message>
        <source>, not &apos;%1&apos;</source>
        <translation>, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Prints the simulator folder and the preferences path as the tools compose
them, then the folder and the preferences file they name on this system.</source>
        <translation>Affiche le dossier du simulateur et le chemin des préférences tels que les
outils les composent, puis le dossier et le fichier qu&apos;ils désignent sur ce
système.</translation>
    </message>
    <message>
        <source>0 done, 2 bad arguments</source>
        <translation>0&#xa0;fait, 2&#xa0;arguments incorrects</translation>
    </message>
    <message>
        <source>Simulator folder: </source>
        <translation>Dossier du simulateur : </translation>
    </message>
    <message>
        <source>Preferences file: </source>
        <translation>Fichier des préférences : </translation>
    </message>
    <message>
        <source>Prints the preferences of section Common of Prefs.cfg as the configuration
window reads them (defaults applied to missing or unusable values).</source>
        <translation>Affiche les préférences de la section Common de Prefs.cfg telles que la fenêtre
de configuration les lit (valeurs par défaut pour les valeurs absentes ou
inutilisables).</translation>
    </message>
    <message>
        <source>render every window to a PNG file in DIR (no display needed)</source>
        <translation>dessine chaque fenêtre dans un fichier PNG de DIR (sans écran)</translation>
    </message>
    <message>
        <source>Commands (no display needed; &apos;configurator COMMAND --help&apos; for their options):</source>
        <translation>Commandes (sans écran ; &apos;configurator COMMANDE --help&apos; pour leurs options) :</translation>
    </message>
    <message>
        <source>Without a command, opens the main menu (needs a display).</source>
        <translation>Sans commande, ouvre le menu principal (il faut un écran).</translation>
    </message>
    <message>
        <source>the simulator folder (else %1, else %2, else the working directory + \..\..)</source>
        <translation>le dossier du simulateur (sinon %1, sinon %2, sinon le dossier courant + \..\..)</translation>
    </message>
    <message>
        <source>0 done, 1 failed, 2 bad arguments, 3 aircraft not installed</source>
        <translation>0&#xa0;fait, 1&#xa0;échec, 2&#xa0;arguments incorrects, 3&#xa0;avion non installé</translation>
    </message>
    <message>
        <source>--fs-root needs a folder</source>
        <translation>--fs-root attend un dossier</translation>
    </message>
    <message>
        <source>--screenshots needs one folder</source>
        <translation>--screenshots attend un dossier</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the version to put back (1, the newest)</source>
        <translation>la version à remettre (1, la plus récente)</translation>
    </message>
    <message>
        <source>put back every file of save N, as &apos;configurator backups&apos; numbers them</source>
        <translation>remet chaque fichier de l&apos;enregistrement N, numéroté comme par &apos;configurator backups&apos;</translation>
    </message>
    <message>
        <source>no backups of %1 in %2 (see &apos;configurator backups&apos;)</source>
        <translation>aucune sauvegarde de %1 dans %2 (voir &apos;configurator backups&apos;)</translation>
    </message>
    <message>
        <source>%1 has %2 kept version(s); there is no version %3</source>
        <translation>%1 a %2 version(s) conservée(s) ; il n&apos;y a pas de version %3</translation>
    </message>
    <message>
        <source>version %1 (kept %2, %3)</source>
        <translation>version %1 (conservée le %2, %3)</translation>
    </message>
    <message>
        <source>could not restore %1 to %2: %3; the file has been left as it was</source>
        <translation>impossible de remettre %1 à %2 : %3 ; le fichier est resté tel quel</translation>
    </message>
    <message>
        <source>%1 already holds %2; nothing was changed.</source>
        <translation>%1 contient déjà %2 ; rien n&apos;a été changé.</translation>
    </message>
    <message>
        <source>Restored %1 to %2.</source>
        <translation>%1 remis à %2.</translation>
    </message>
    <message>
        <source>The content it replaced is now version 1: &apos;configurator restore %1&apos; undoes this.</source>
        <translation>Le contenu remplacé est maintenant la version 1 : &apos;configurator restore %1&apos; annule ceci.</translation>
    </message>
    <message>
        <source>there is no save %1 in %2 (see &apos;configurator backups&apos;)</source>
        <translation>il n&apos;y a pas d&apos;enregistrement %1 dans %2 (voir &apos;configurator backups&apos;)</translation>
    </message>
    <message>
        <source>could not restore save %1: %2; every file has been left as it was</source>
        <translation>impossible de remettre l&apos;enregistrement %1 : %2 ; chaque fichier est resté tel quel</translation>
    </message>
    <message>
        <source>Save %1, kept %2:</source>
        <translation>Enregistrement %1, conservé le %2 :</translation>
    </message>
    <message>
        <source>version %1, %2</source>
        <translation>version %1, %2</translation>
    </message>
    <message>
        <source>could not restore %1 (%2): %3; that file has been left as it was</source>
        <translation>impossible de remettre %1 (%2) : %3 ; ce fichier est resté tel quel</translation>
    </message>
    <message>
        <source>restored %1 (%2)</source>
        <translation>remis %1 (%2)</translation>
    </message>
    <message>
        <source>unchanged %1 (it already holds %2)</source>
        <translation>inchangé %1 (il contient déjà %2)</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n&apos;a été changé.</translation>
    </message>
    <message>
        <source>The contents it replaced are now save %1: &apos;configurator restore --save %1&apos; undoes this.</source>
        <translation>Les contenus remplacés sont maintenant l&apos;enregistrement %1 : &apos;configurator restore --save %1&apos; annule ceci.</translation>
    </message>
    <message>
        <source>Puts a kept version of FILE back in one replacement of the file, after keeping
its current content as the newest version (so a restore can be undone too).
FILE is the file as &apos;configurator backups&apos; names it, its path on this system
(for example .../Korvanta/Volaro/Prefs.cfg); version 1 is the newest.
With --save, every file of that save is put back at once (a payload save of
the A330-200 writes both engine variants), or none when one of them cannot
be; what they held is kept as one save again.</source>
        <translation>Remet une version conservée de FILE en un seul remplacement du fichier, après
avoir conservé son contenu actuel comme version la plus récente (on peut donc
annuler). FILE est le fichier tel que &apos;configurator backups&apos; le nomme, son
chemin sur ce système (par exemple .../Korvanta/Volaro/Prefs.cfg) ; la version
1 est la plus récente. Avec --save, chaque fichier de cet enregistrement est
remis d&apos;un coup (un enregistrement de charge marchande de l&apos;A330-200 écrit les
deux variantes moteur), ou aucun si l&apos;un d&apos;eux ne peut l&apos;être ; leur contenu
est conservé comme un nouvel enregistrement.</translation>
    </message>
    <message>
        <source>0 done, 1 no such version or save, a file could not be written or the simulator folder is missing, 2 bad arguments</source>
        <translation>0&#xa0;fait, 1&#xa0;version ou enregistrement inexistant, fichier impossible à écrire ou dossier du simulateur absent, 2&#xa0;arguments incorrects</translation>
    </message>
    <message>
        <source>--version needs a number from 1</source>
        <translation>--version attend un nombre à partir de 1</translation>
    </message>
    <message>
        <source>--save needs a number from 1</source>
        <translation>--save attend un nombre à partir de 1</translation>
    </message>
    <message>
        <source>--save puts back whole saves: give it no FILE or --version</source>
        <translation>--save remet des enregistrements entiers : ne lui donnez ni FILE ni --version</translation>
    </message>
    <message>
        <source>name one FILE to restore</source>
        <translation>nommez un FILE à remettre</translation>
    </message>
    <message>
        <source>print JSON instead of text</source>
        <translation>affiche du JSON au lieu de texte</translation>
    </message>
    <message>
        <source>the simulator folder (see &apos;configurator --help&apos;)</source>
        <translation>le dossier du simulateur (voir &apos;configurator --help&apos;)</translation>
    </message>
    <message>
        <source>is not set</source>
        <translation>n&apos;est pas défini</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>n&apos;existe pas</translation>
    </message>
    <message>
        <source>no simulator folder is set (give --fs-root DIR)</source>
        <translation>aucun dossier du simulateur n&apos;est défini (donnez --fs-root DIR)</translation>
    </message>
    <message>
        <source>the simulator folder %1 %2</source>
        <translation>le dossier du simulateur %1 %2</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>non installée</translation>
    </message>
    <message>
        <source>Upgrade v1 (base MCDU Upgrade), would be upgraded</source>
        <translation>Upgrade v1 (base MCDU Upgrade), serait mise à jour</translation>
    </message>
    <message>
        <source>Upgrade v1 (base Upgrade v1), would be upgraded</source>
        <translation>Upgrade v1 (base Upgrade v1), serait mise à jour</translation>
    </message>
    <message>
        <source>already version 2</source>
        <translation>déjà en version 2</translation>
    </message>
    <message>
        <source>unknown (neither Upgrade v1 nor MCDU Upgrade), a run would refuse it</source>
        <translation>inconnue (ni Upgrade v1 ni MCDU Upgrade), une exécution la refuserait</translation>
    </message>
    <message>
        <source>none (panel gauge)</source>
        <translation>aucun (jauge du tableau de bord)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>version 2 settings present</source>
        <translation>réglages de la version 2 présents</translation>
    </message>
    <message>
        <source>version 2 settings missing</source>
        <translation>réglages de la version 2 absents</translation>
    </message>
    <message>
        <source>Upgrade check of %1 (nothing was changed)</source>
        <translation>Vérification de la mise à jour de %1 (rien n&apos;a été changé)</translation>
    </message>
    <message>
        <source>%1; .upg1 backup: %2; aircraft.cfg: %3</source>
        <translation>%1 ; sauvegarde .upg1 : %2 ; aircraft.cfg : %3</translation>
    </message>
    <message>
        <source>present</source>
        <translation>présente</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>error: %1</source>
        <translation>erreur : %1</translation>
    </message>
    <message>
        <source>The installer folder %1 is missing: a run creates it for its log.</source>
        <translation>Le dossier de l&apos;installateur %1 est absent : une exécution le crée pour son journal.</translation>
    </message>
    <message>
        <source>A run would report errors for %1 of %2 gauges.</source>
        <translation>Une exécution signalerait des erreurs pour %1 des %2 jauges.</translation>
    </message>
    <message>
        <source>A run has nothing to do: %1 already version 2, %2 not installed.</source>
        <translation>Une exécution n&apos;a rien à faire : %1 déjà en version 2, %2 non installée(s).</translation>
    </message>
    <message>
        <source>A run would succeed: %1 to upgrade, %2 already version 2, %3 not installed.</source>
        <translation>Une exécution réussirait : %1 à mettre à jour, %2 déjà en version 2, %3 non installée(s).</translation>
    </message>
    <message>
        <source>--json goes with --check</source>
        <translation>--json va avec --check</translation>
    </message>
    <message>
        <source>--check and --screenshots exclude each other</source>
        <translation>--check et --screenshots s&apos;excluent</translation>
    </message>
    <message>
        <source>--check needs the simulator folder</source>
        <translation>--check attend le dossier du simulateur</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>--screenshots needs a folder</source>
        <translation>--screenshots attend un dossier</translation>
    </message>
    <message>
        <source>--screenshots takes one folder</source>
        <translation>--screenshots n&apos;accepte qu&apos;un dossier</translation>
    </message>
    <message>
        <source>upgrader: cannot create the folder %1</source>
        <translation>upgrader : impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>upgrader: the pictures could not all be written into %1</source>
        <translation>upgrader : les images n&apos;ont pas toutes pu être écrites dans %1</translation>
    </message>
    <message>
        <source>Opens the installer window, which moves the nine gauges of the package from
Upgrade v1 to version 2 when START is pressed. The simulator folder is every
argument joined by single blanks, so a folder with blanks may be given
unquoted; an argument that begins with &quot;--&quot; is an option. On a folder that
holds none of the gauges the window says so and offers End only.</source>
        <translation>Ouvre la fenêtre d&apos;installation, qui fait passer les neuf jauges du paquet de
l&apos;Upgrade v1 à la version 2 quand on appuie sur DÉMARRER. Le dossier du
simulateur est la suite des arguments joints par des espaces simples : un
dossier avec des espaces peut être donné sans guillemets ; un argument qui
commence par &quot;--&quot; est une option. Sur un dossier qui ne contient aucune des
jauges, la fenêtre le dit et ne propose que Fin.</translation>
    </message>
    <message>
        <source>0 done, 1 failed, 2 bad arguments</source>
        <translation>0&#xa0;fait, 1&#xa0;échec, 2&#xa0;arguments incorrects</translation>
    </message>
    <message>
        <source>tell for each gauge what a run would do, changing nothing:
no file is written, no log, no window (exit 0 when a run would
succeed or has nothing to do, 1 when it would report an error
or the folder holds none of the gauges)</source>
        <translation>dit pour chaque jauge ce que ferait une exécution, sans rien changer :
aucun fichier écrit, aucun journal, aucune fenêtre (sortie 0 si une
exécution réussirait ou n&apos;a rien à faire, 1 si elle signalerait une
erreur ou si le dossier ne contient aucune des jauges)</translation>
    </message>
    <message>
        <source>with --check: the same as JSON</source>
        <translation>avec --check : la même chose en JSON</translation>
    </message>
    <message>
        <source>render the window before START and after a run to PNG files</source>
        <translation>dessine la fenêtre avant DÉMARRER et après une exécution en fichiers PNG</translation>
    </message>
    <message>
        <source>the Wine registry</source>
        <translation>le registre de Wine</translation>
    </message>
    <message>
        <source>the registry</source>
        <translation>le registre</translation>
    </message>
    <message>
        <source>show or set your own weight and CG limits of a type</source>
        <translation>afficher ou définir vos propres limites de masse et de centrage d&apos;un type</translation>
    </message>
</context>
<context>
    <name>simbrief</name>
    <message>
        <source>SimBrief pilot ID %1</source>
        <translation>l&apos;ID pilote SimBrief %1</translation>
    </message>
    <message>
        <source>SimBrief user %1</source>
        <translation>l&apos;utilisateur SimBrief %1</translation>
    </message>
    <message>
        <source>no SimBrief user name or pilot ID was given</source>
        <translation>aucun nom d&apos;utilisateur ni ID pilote SimBrief n&apos;a été donné</translation>
    </message>
    <message>
        <source>the service address %1 is no http or https address (%2)</source>
        <translation>l&apos;adresse du service %1 n&apos;est pas une adresse http ou https (%2)</translation>
    </message>
    <message>
        <source>the SimBrief service answered: %1</source>
        <translation>le service SimBrief a répondu : %1</translation>
    </message>
    <message>
        <source>the SimBrief service answered with HTTP status %1</source>
        <translation>le service SimBrief a répondu avec le code HTTP %1</translation>
    </message>
    <message>
        <source>the SimBrief service answered with HTTP status %1 (%2)</source>
        <translation>le service SimBrief a répondu avec le code HTTP %1 (%2)</translation>
    </message>
    <message>
        <source>the server %1 was not found (no network, or its name cannot be resolved)</source>
        <translation>le serveur %1 est introuvable (pas de réseau, ou son nom ne peut pas être résolu)</translation>
    </message>
    <message>
        <source>the server %1 refused the connection</source>
        <translation>le serveur %1 a refusé la connexion</translation>
    </message>
    <message>
        <source>the server %1 closed the connection before it answered</source>
        <translation>le serveur %1 a fermé la connexion avant de répondre</translation>
    </message>
    <message>
        <source>no secure connection to %1 could be made (%2)</source>
        <translation>aucune connexion sécurisée avec %1 n&apos;a pu être établie (%2)</translation>
    </message>
    <message>
        <source>the proxy of this system did not reach %1 (%2)</source>
        <translation>le proxy de ce système n&apos;a pas atteint %1 (%2)</translation>
    </message>
    <message>
        <source>the server %1 cannot be reached (%2)</source>
        <translation>le serveur %1 est injoignable (%2)</translation>
    </message>
    <message>
        <source>the fetch was cancelled</source>
        <translation>le téléchargement a été annulé</translation>
    </message>
    <message>
        <source>the server %1 did not answer within %2</source>
        <translation>le serveur %1 n&apos;a pas répondu en %2</translation>
    </message>
    <message>
        <source>the answer of %1 is larger than %2 MB, which no flight plan is</source>
        <translation>la réponse de %1 dépasse %2 Mo, ce qu&apos;aucun plan de vol ne fait</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>Another program has changed this file since the window opened:
</source>
        <translation>Un autre programme a modifié ce fichier depuis l&apos;ouverture de la fenêtre :
</translation>
    </message>
    <message>
        <source>Another program has changed these files since the window opened:
</source>
        <translation>Un autre programme a modifié ces fichiers depuis l&apos;ouverture de la fenêtre :
</translation>
    </message>
    <message>
        <source>

Overwrite: save your settings over that change.
Cancel: keep the file as it is now and go back to the window.</source>
        <translation>

Écraser : enregistrer vos réglages par-dessus cette modification.
Annuler : garder le fichier tel qu&apos;il est et revenir à la fenêtre.</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Fichier modifié</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The %1 could not be saved in the file
%2
(%3).
That file has been left as it was.</source>
        <translation>Impossible d&apos;enregistrer %1 dans le fichier
%2
(%3).
Ce fichier est resté tel quel.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
</context>
</TS>
