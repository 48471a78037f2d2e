# Turkish word pools by theme. Words are written in lower case with Turkish letters;
# the generator upper-cases them with Turkish rules (i -> İ, ı -> I).
# A theme whose key ends with "|pairs" holds opposite pairs a-b; each pair becomes one word set.

THEMES = {
"meyveler": """elma armut ayva erik kiraz vişne çilek üzüm incir nar muz kivi limon portakal mandalina
 greyfurt şeftali kayısı karpuz kavun ananas mango hurma dut böğürtlen ahududu avokado papaya muşmula
 hünnap alıç iğde zerdali kuşburnu kızılcık turunç yenidünya karadut """,
"sebzeler": """domates biber patlıcan kabak havuç patates soğan sarımsak pırasa ıspanak lahana karnabahar
 brokoli marul roka maydanoz dereotu turp pancar kereviz enginar bamya bezelye fasulye salatalık hıyar
 mısır bakla börülce semizotu tere kuşkonmaz şalgam pazı mantar zencefil ebegümeci""",
"çiftlik hayvanları": """inek koyun keçi at eşek katır deve tavuk horoz civciv ördek kaz hindi boğa öküz
 manda kuzu oğlak buzağı dana tay sıpa koç teke düve tosun kısrak aygır beygir tavşan""",
"vahşi hayvanlar": """aslan kaplan ayı kurt tilki fil zürafa zebra leopar çita panda koala kanguru maymun
 goril şempanze timsah gergedan geyik ceylan sincap kirpi köstebek porsuk sansar gelincik kunduz bizon
 çakal sırtlan jaguar puma vaşak antilop gazel karaca lama yarasa fare sıçan orangutan tapir""",
"kuşlar": """kartal şahin doğan atmaca akbaba baykuş leylek serçe güvercin martı papağan penguen kuğu
 flamingo pelikan karga saksağan bülbül kanarya keklik bıldırcın sülün turna balıkçıl ağaçkakan kumru
 kırlangıç ispinoz saka sığırcık ibibik kerkenez albatros çaylak puhu toygar""",
"deniz canlıları": """balina yunus ahtapot yengeç ıstakoz karides midye istiridye fok morsa kalamar sünger
 mercan vatoz kaplumbağa""",
"balıklar": """hamsi palamut lüfer levrek çipura sardalya uskumru kalkan mezgit istavrit barbunya kefal
 torik somon alabalık sazan orkinos lahos orfoz zargana tekir karagöz sarıgöz fangri izmarit""",
"böcekler": """arı karınca sinek sivrisinek kelebek çekirge tırtıl kene pire bit güve yusufçuk termit
 tahtakurusu kırkayak akrep örümcek solucan salyangoz""",
"meslekler": """doktor hemşire öğretmen avukat hakim polis asker pilot aşçı garson berber terzi marangoz
 çiftçi çoban balıkçı fırıncı kasap manav bakkal mühendis mimar yazar şair ressam müzisyen şarkıcı
 oyuncu yönetmen gazeteci muhabir eczacı dişçi veteriner itfaiyeci boyacı tesisatçı elektrikçi
 tamirci şoför kaptan denizci hostes muhasebeci bankacı sekreter tercüman çevirmen kuaför fotoğrafçı
 postacı bekçi kapıcı bahçıvan madenci kuyumcu saatçi çilingir demirci kunduracı hakem müdür memur
 işçi usta çırak kalfa rehber ebe cerrah psikolog biyolog kimyager fizikçi jeolog arkeolog astronot
 dalgıç heykeltıraş""",
"mutfak eşyaları": """tencere tava kaşık çatal bıçak tabak bardak fincan kepçe süzgeç rende oklava tepsi
 cezve çaydanlık demlik sürahi kase kavanoz şişe tuzluk havan kevgir spatula fırın ocak buzdolabı
 mikser satır kapak peçete tirbuşon huni tartı mangal ızgara güveç sahan tas kupa termos matara
""",
"şehirler": """adana ankara antalya bursa izmir istanbul konya kayseri sivas samsun trabzon rize artvin
 erzurum kars van muş bitlis siirt batman mardin şanlıurfa diyarbakır elazığ malatya adıyaman gaziantep
 kilis hatay osmaniye mersin karaman niğde aksaray nevşehir kırşehir yozgat çorum amasya tokat ordu
 giresun gümüşhane bayburt erzincan tunceli bingöl ağrı ığdır ardahan hakkari şırnak sinop kastamonu
 çankırı karabük bartın zonguldak bolu düzce sakarya kocaeli yalova bilecik eskişehir kütahya uşak
 manisa aydın muğla denizli burdur ısparta balıkesir çanakkale edirne kırklareli tekirdağ kırıkkale""",
"ülkeler": """türkiye almanya fransa italya ispanya portekiz ingiltere irlanda hollanda belçika isviçre
 avusturya yunanistan bulgaristan romanya macaristan polonya ukrayna rusya gürcistan azerbaycan iran ırak
 suriye lübnan ürdün mısır libya tunus cezayir fas sudan etiyopya kenya nijerya gana mali çad japonya çin
 kore hindistan pakistan afganistan nepal tayland vietnam endonezya malezya filipinler avustralya kanada
 meksika brezilya arjantin şili peru kolombiya venezuela küba norveç isveç finlandiya danimarka izlanda
 estonya letonya litvanya sırbistan hırvatistan arnavutluk moldova kazakistan özbekistan türkmenistan
 moğolistan katar kuveyt umman yemen somali senegal angola uganda bolivya paraguay uruguay ekvador panama
 jamaika kıbrıs malta lüksemburg monako""",
"renkler": """kırmızı mavi sarı yeşil mor pembe turuncu siyah beyaz gri kahverengi lacivert turkuaz bordo
 bej eflatun lila krem altın gümüş bronz ela füme haki mürdüm somon hardal vişneçürüğü kızıl
 kara boz gök pastel kiremit""",
"vücut bölümleri": """baş kafa saç alın kaş göz kirpik burun kulak ağız dudak diş dil çene yanak boyun
 omuz kol dirsek bilek el parmak tırnak göğüs karın bel sırt kalça bacak diz ayak topuk avuç şakak ense
 kaburga omurga gırtlak""",
"organlar": """kalp akciğer karaciğer böbrek mide bağırsak beyin kemik kas damar deri dalak pankreas yürek
 bademcik""",
"taşıtlar": """araba otobüs kamyon minibüs taksi tren metro tramvay uçak helikopter gemi vapur tekne
 sandal kayık yat feribot bisiklet motosiklet kamyonet traktör ambulans tank roket balon kızak fayton
 denizaltı cip limuzin karavan dolmuş teleferik füze zeplin planör yelkenli kano sal gondol römork tır
 vinç""",
"sporlar": """futbol basketbol voleybol tenis hentbol golf boks güreş judo karate yüzme koşu eskrim
 okçuluk binicilik kayak sörf kürek halter jimnastik atletizm satranç bilardo ragbi beyzbol hokey polo
 cirit dalış dağcılık maraton badminton yelken paten tekvando sumo kriket""",
"müzik aletleri": """piyano keman gitar bağlama saz kanun ney zurna davul darbuka def kemençe klarnet
 flüt trompet saksafon trombon tuba çello viyola kontrbas arp org akordeon mızıka bateri zil tef bendir
 kaval tulum mey cura kös ksilofon obua fagot banjo mandolin gong kastanyet""",
"giysiler": """gömlek pantolon etek elbise ceket mont palto kazak hırka yelek tişört şort çorap atkı bere
 şapka eldiven kravat papyon kemer pijama mayo kaban yağmurluk takım tayt kot şalvar cübbe entari eşarp
 fular şal önlük atlet fanila pelerin trençkot kasket fes sarık kep külah tulum smokin frak kimono""",
"ayakkabı ve aksesuar": """ayakkabı bot çizme terlik sandalet kolye yüzük küpe bilezik saat gözlük
 çanta cüzdan şemsiye toka broş halhal rozet tespih taç patik mest çarık""",
"mobilyalar": """masa sandalye koltuk kanepe yatak dolap gardırop komodin kitaplık sehpa tabure puf
 şifonyer vitrin büfe konsol berjer divan sedir beşik ranza karyola raf askılık portmanto şezlong hamak
 tezgah çekmece""",
"ev eşyaları": """halı kilim perde ayna lamba avize abajur yastık yorgan battaniye çarşaf minder paspas
 vazo tablo saat kumanda süpürge ütü kova sepet mum""",
"hava durumu": """yağmur kar dolu sis bulut rüzgar fırtına şimşek yıldırım kırağı çiy tipi boran kasırga
 hortum sağanak çisenti pus ayaz don buz güneş nem gökkuşağı meltem poyraz lodos karayel imbat sel çığ
 tufan kuraklık""",
"okul eşyaları": """kalem silgi defter kitap cetvel pergel gönye iletki çanta tahta tebeşir boya fırça
 makas yapıştırıcı zımba ataş dosya klasör ajanda kalemtıraş kalemlik sıra harita küre sözlük atlas
 karne ödev önlük pastel bant etiket kağıt tükenmez mürekkep abaküs""",
"dersler": """matematik fizik kimya biyoloji tarih coğrafya edebiyat felsefe müzik resim geometri
 astronomi sosyoloji psikoloji mantık ekonomi hukuk ingilizce almanca türkçe""",
"türk yemekleri": """kebap köfte pilav çorba börek lahmacun pide mantı dolma sarma gözleme menemen kumpir
 döner kokoreç tantuni karnıyarık imambayıldı musakka türlü güveç yahni keşkek tarhana cacık ezme
 humus kavurma pastırma sucuk bulgur""",
"tatlılar": """baklava künefe kadayıf lokum helva aşure sütlaç revani tulumba lokma şekerpare kazandibi
 muhallebi keşkül güllaç höşmerim profiterol puding dondurma pasta kurabiye kek turta çikolata şeker
 reçel marmelat pekmez bal""",
"kahvaltılık": """peynir zeytin yumurta tereyağı kaymak sucuk salam sosis ekmek simit çay süt omlet kaşar
 lor çökelek tahin bazlama pişi poğaça açma zeytinyağı""",
"içecekler": """çay kahve süt ayran şalgam boza salep şerbet limonata soda gazoz kola kefir kımız kakao
 su ıhlamur hoşaf komposto şıra""",
"baharatlar": """tuz biber kimyon kekik nane sumak tarçın karanfil zencefil zerdeçal safran vanilya anason
 susam haşhaş defne biberiye fesleğen reyhan kişniş rezene hardal yenibahar isot kakule
 köri mahlep""",
"çiçekler": """gül lale papatya menekşe karanfil zambak nergis orkide sümbül leylak yasemin manolya begonya
 kasımpatı ortanca şebboy nilüfer gelincik ayçiçeği kardelen çiğdem sardunya glayöl kamelya fulya mimoza
 lavanta açelya gardenya aslanağzı hanımeli mine begonvil petunya şakayık kaktüs lotus
 """,
"ağaçlar": """çam meşe kavak çınar söğüt ıhlamur kestane ceviz zeytin palmiye sedir köknar ladin ardıç
 akasya gürgen kayın dişbudak servi okaliptüs sakız keçiboynuzu kızılağaç huş porsuk defne maun abanoz
 bambu badem akçaağaç erguvan karaağaç""",
"doğa": """dağ tepe ova vadi göl deniz nehir ırmak dere şelale okyanus ada yarımada körfez koy boğaz kıta
 çöl orman bozkır mağara kanyon volkan yanardağ buzul delta plato kumsal sahil kıyı uçurum yamaç zirve
 doruk geçit kaynak bataklık sazlık çayır mera yayla otlak lagün vaha kumul tundra çağlayan pınar
 gölet""",
"uzay": """güneş ay yıldız gezegen merkür venüs dünya mars jüpiter satürn uranüs neptün göktaşı meteor
 galaksi gökada bulutsu roket uydu astronot teleskop yörünge tutulma takımyıldız samanyolu evren
 uzay mekik dolunay hilal gökyüzü""",
"duygular": """sevgi aşk nefret öfke korku sevinç mutluluk hüzün keder özlem umut merak utanç gurur
 kıskançlık endişe heyecan huzur neşe pişmanlık yalnızlık güven şefkat merhamet sabır hayranlık
 tiksinti sıkıntı coşku minnet hasret sevda kaygı telaş dehşet""",
"el aletleri": """çekiç tornavida pense anahtar testere matkap keser balta kürek kazma tırpan orak çapa
 tırmık eğe keski mengene metre zımpara çivi vida somun cıvata dübel mala rulo merdiven kerpeten
 kıskaç tel halat zincir""",
"evin bölümleri": """salon mutfak banyo tuvalet balkon teras bahçe çatı bodrum kiler antre koridor hol
 merdiven garaj avlu tavan taban duvar kapı pencere baca oda sofa çardak veranda cumba depo sundurma
 eşik pervaz korkuluk""",
"zaman": """saniye dakika saat gün hafta ay yıl asır yüzyıl sabah öğle akşam gece şafak gündüz ikindi
 yarın dün bugün takvim mevsim ilkbahar yaz sonbahar kış bahar güz an devir çağ""",
"aylar": """ocak şubat mart nisan mayıs haziran temmuz ağustos eylül ekim kasım aralık""",
"haftanın günleri": """pazartesi salı çarşamba perşembe cuma cumartesi pazar""",
"sayılar": """bir iki üç dört beş altı yedi sekiz dokuz on yirmi otuz kırk elli altmış yetmiş seksen
 doksan yüz bin milyon milyar sıfır trilyon""",
"aile": """anne baba kardeş abla ağabey dede nine babaanne anneanne amca dayı hala teyze kuzen yeğen torun
 eş koca gelin damat enişte yenge bacanak görümce elti baldız oğul kız bebek ikiz""",
"kişilik özellikleri": """cesur korkak çalışkan tembel dürüst yalancı cömert cimri sabırlı kibar kaba
 neşeli hırçın inatçı sakin akıllı zeki nazik kibirli mütevazı sadık vefalı utangaç girişken meraklı
 şakacı ciddi titiz dağınık""",
"şekiller": """kare daire üçgen dikdörtgen beşgen altıgen sekizgen yamuk elips küre küp koni silindir
 piramit prizma çember yay açı doğru ışın nokta düzlem köşegen çokgen halka oval spiral """,
"şehirde yerler": """okul hastane eczane banka postane market bakkal fırın pastane lokanta restoran
 kafe otel sinema tiyatro müze kütüphane park cami kilise stadyum havalimanı liman istasyon gar
 terminal belediye karakol adliye çarşı pazar mağaza otopark benzinlik hamam saray kale kule köprü
 meydan sokak cadde bulvar durak""",
"tahıllar ve baklagiller": """buğday arpa yulaf çavdar mısır pirinç darı çeltik nohut mercimek fasulye
 bezelye bakla börülce barbunya soya maş""",
"kuruyemişler": """fındık ceviz badem fıstık leblebi kaju çekirdek kestane 
 çitlembik""",
"teknoloji": """bilgisayar klavye fare ekran yazıcı tarayıcı hoparlör mikrofon kamera kulaklık modem
 tablet telefon pil batarya kablo disk bellek işlemci yazılım donanım internet sunucu program uygulama
 robot televizyon radyo kumanda projektör""",
"masallar": """dev cin peri ejderha cadı büyücü prens prenses kral kraliçe şövalye saray kale hazine sihir
 büyü asa iksir tılsım cüce anka zümrüdüanka vampir hayalet padişah vezir sultan şehzade hükümdar""",
"oyunlar ve oyuncaklar": """top bebek uçurtma topaç misket yoyo yapboz kukla balon salıncak kaydırak
 tahterevalli seksek saklambaç körebe birdirbir satranç dama tavla okey domino bilmece
 bulmaca""",
"banyo": """sabun şampuan havlu tarak fırça ayna lavabo küvet duş bornoz lif kese tas peştamal nalın jilet
 krem parfüm kolonya pamuk""",
"kıtalar": """asya avrupa afrika amerika avustralya antarktika okyanusya""",
"madenler": """altın gümüş bakır demir çinko kurşun kalay nikel krom platin alüminyum cıva kömür""",
"elementler": """karbon oksijen hidrojen azot helyum neon argon kükürt fosfor kalsiyum sodyum potasyum
 magnezyum iyot flor klor lityum titanyum uranyum radyum kobalt tungsten bor silisyum""",
"değerli taşlar": """elmas yakut zümrüt safir inci mercan kehribar akik firuze opal topaz ametist oniks
 yeşim lal""",
"kumaşlar": """ipek keten pamuk yün kadife saten şifon tül dantel kaşmir tiftik pazen basma patiska kot
 triko polar organze brokar gabardin krep jarse""",
"sanat": """sahne perde dekor kostüm makyaj seyirci alkış bilet fuaye kulis suflör senaryo replik
 monolog komedi dram trajedi opera bale operet müzikal konser sergi heykel tablo fresk mozaik ebru hat
 tezhip minyatür çini seramik""",
"spor malzemeleri": """top file raket kale pota kask forma krampon eldiven sopa ağırlık halat ip
 paten gülle disk kılıç ok yay hedef düdük kupa madalya""",
"edebi türler": """roman öykü hikaye şiir masal destan efsane fıkra bilmece mani türkü ninni deneme
 makale biyografi anı günlük mektup gazel rubai koşma tiyatro""",
"kamp": """çadır fener kibrit çakmak ateş odun pusula harita matara çakı battaniye kazan termos hamak
 tulum""",
"sağlık": """hasta ilaç şırınga iğne serum termometre stetoskop sedye bandaj sargı alçı yara kan aşı
 reçete muayene ameliyat röntgen tansiyon nabız ateş öksürük grip nezle hapşırık""",
"eylemler": """koşmak yürümek atlamak okumak yazmak çizmek gelmek gitmek bakmak görmek durmak oturmak
 kalkmak uyumak içmek sevmek gülmek ağlamak konuşmak dinlemek izlemek oynamak çalışmak yüzmek uçmak
 tutmak almak vermek sormak bilmek düşünmek""",
"inşaat malzemeleri": """tuğla çimento kum çakıl beton kiremit kereste cam boya alçı harç sıva mermer
 granit fayans seramik parke asfalt taş demir""",
"zıt anlamlılar|pairs": """sıcak-soğuk uzun-kısa büyük-küçük ince-kalın açık-kapalı hızlı-yavaş
 genç-yaşlı zengin-fakir dolu-boş ağır-hafif yeni-eski güzel-çirkin iyi-kötü doğru-yanlış ıslak-kuru
 tatlı-tuzlu aydınlık-karanlık kolay-zor erken-geç yakın-uzak yüksek-alçak geniş-dar sert-yumuşak
 temiz-kirli gece-gündüz alt-üst sağ-sol ileri-geri aşağı-yukarı var-yok ucuz-pahalı acemi-usta
 cesur-korkak çalışkan-tembel sessiz-gürültülü şişman-zayıf""",
"sürüngenler ve kurbağalar": """yılan kertenkele kaplumbağa bukalemun iguana kurbağa semender engerek kobra piton anakonda keler""",
"mutfakta yapılanlar": """kaynatmak kızartmak haşlamak doğramak soymak rendelemek karıştırmak yoğurmak çırpmak süzmek kavurmak demlemek pişirmek ısıtmak dondurmak tuzlamak""",
"alışveriş": """fiyat indirim kasa fiş fatura sepet poşet para kredi kart taksit etiket reyon müşteri satıcı tezgah terazi vitrin kampanya kasiyer mağaza ödeme""",
"para birimleri": """lira kuruş dolar avro sterlin yen ruble frank dinar riyal rupi peso dirhem kron şekel manat tenge forint """,
"denizcilik": """liman iskele çapa dümen pusula yelken direk güverte kamara kaptan tayfa fener dalga kürek halat şamandıra filika rıhtım mendirek dalgakıran""",
"havalimanı": """pilot pist kule bagaj bilet pasaport vize gümrük kabin koltuk kanat motor kalkış iniş rötar terminal hostes uçuş yolcu""",
"futbol": """kale gol top hakem taç korner penaltı ofsayt faul kart forvet defans kaleci libero şut pas tribün saha çim forma kupa lig derbi taraftar antrenör""",
"başkentler": """ankara roma viyana tiran brüksel tahran bağdat şam kahire tunus cezayir kabil pekin tokyo havana taşkent """,
"mimari": """kubbe kemer sütun minare revak avlu cephe kule burç sur hendek köprü çeşme sebil türbe kervansaray han hamam bedesten medrese saray kale""",
"doğal afetler": """deprem sel çığ yangın heyelan kasırga hortum kuraklık volkan fırtına erozyon tufan""",
"tatlar": """tatlı ekşi acı tuzlu buruk mayhoş yavan lezzetli baharatlı""",
"bahçe": """çapa tırmık hortum çim çit saksı gübre tohum fide fidan kürek çardak havuz çeşme bank salıncak sera""",
"kozmetik": """ruj rimel allık far pudra fondöten oje krem losyon parfüm maske makyaj tarak jöle şampuan""",
"yönler ve konumlar": """kuzey güney doğu batı sağ sol ön arka üst alt iç dış yukarı aşağı ileri geri orta kenar köşe""",
"ölçü birimleri": """metre kilo gram ton litre derece kilometre milimetre santimetre mil inç desibel volt amper vat kalori hektar dönüm arşın okka """,
"matematik": """toplama çıkarma çarpma bölme kesir ondalık yüzde oran denklem eşitlik fonksiyon türev integral limit küme sayı rakam asal çift tek kök üs logaritma""",
"dil bilgisi": """isim sıfat zamir fiil zarf edat bağlaç ünlem hece harf kelime cümle özne yüklem nesne tümleç ek kök çekim""",
"mutfak malzemeleri": """un şeker tuz yağ maya süt yumurta nişasta irmik bulgur salça sirke pirinç makarna erişte""",
"köy hayatı": """köy ahır ağıl kümes ambar tarla bağ bostan harman değirmen kuyu çeşme muhtar imece çoban sürü""",
"müzik": """nota ritim ezgi melodi armoni akor koro solo düet beste şarkı türkü marş senfoni konçerto sonat opera tempo makam usul""",
"sinema": """film sahne senaryo yönetmen oyuncu kamera kurgu jenerik fragman afiş bilet salon perde gişe dublör figüran ödül festival çekim set dizi belgesel animasyon""",
}
