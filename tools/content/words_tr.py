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
"böcekler ve minik canlılar": """arı karınca sinek sivrisinek kelebek çekirge tırtıl kene pire bit güve yusufçuk termit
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
 moğolistan katar kuveyt umman yemen somali senegal angola uganda bolivya paraguay uruguay panama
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
"ayakkabılar": """ayakkabı bot çizme terlik sandalet patik mest çarık mokasen takunya nalın
 postal pabuç""",
"takılar ve aksesuarlar": """kolye yüzük küpe bilezik saat gözlük çanta cüzdan şemsiye toka broş halhal
 rozet tespih taç künye kemer kravat fular eşarp""",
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
 lavanta açelya gardenya hanımeli mine begonvil petunya şakayık kaktüs lotus
 """,
"ağaçlar": """çam meşe kavak çınar söğüt ıhlamur kestane ceviz zeytin palmiye sedir köknar ladin ardıç
 akasya gürgen kayın dişbudak servi okaliptüs sakız keçiboynuzu kızılağaç huş porsuk defne maun abanoz
 bambu badem akçaağaç erguvan karaağaç""",
"yeryüzü şekilleri": """dağ tepe ova vadi ada yarımada körfez koy boğaz kıta çöl kanyon volkan yanardağ
 buzul delta plato kumsal kıyı uçurum yamaç zirve doruk geçit kumul mağara sırt yayla havza düzlük resif
 sahil""",
"doğadaki sular": """göl deniz nehir ırmak dere şelale okyanus kaynak bataklık gölet pınar çağlayan lagün
 akarsu haliç gölcük dalga girdap""",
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
"masal dünyası": """dev cin peri ejderha cadı büyücü prens prenses kral kraliçe şövalye saray kale hazine sihir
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
"tiyatro": """sahne perde dekor kostüm makyaj seyirci alkış bilet fuaye kulis suflör senaryo replik
 monolog komedi dram trajedi oyuncu yönetmen prova oyun gişe balkon loca""",
"sanat dalları": """opera bale operet müzikal resim heykel fresk mozaik ebru hat tezhip minyatür çini
 seramik hattatlık karikatür grafik fotoğraf sinema edebiyat mimarlık müzik dans tiyatro""",
"spor malzemeleri": """top file raket kale pota kask forma krampon eldiven sopa ağırlık halat ip
 paten gülle disk kılıç ok yay hedef düdük kupa madalya""",
"edebi türler": """roman öykü hikaye şiir masal destan efsane fıkra bilmece mani türkü ninni deneme
 makale biyografi anı günlük mektup gazel rubai koşma tiyatro""",
"kamp": """çadır fener kibrit çakmak ateş odun pusula harita matara çakı battaniye kazan termos hamak
 tulum""",
"sağlık": """hasta ilaç şırınga iğne serum termometre stetoskop sedye bandaj sargı alçı yara kan aşı
 reçete muayene ameliyat röntgen tansiyon nabız ateş öksürük hapşırık""",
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
"havalimanı ve uçuş": """pilot pist kule bagaj bilet pasaport vize gümrük kabin koltuk kanat motor kalkış iniş rötar terminal hostes uçuş yolcu""",
"futbol": """kale gol top hakem taç korner penaltı ofsayt faul kart forvet defans kaleci libero şut pas tribün saha çim forma kupa lig derbi taraftar antrenör""",
"başkentler": """ankara roma viyana tiran brüksel tahran bağdat şam kahire tunus cezayir kabil pekin
 tokyo havana taşkent londra paris berlin atina moskova""",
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
"hastalıklar": """grip nezle kızamık suçiçeği kabakulak sıtma verem şeker kanser migren astım bronşit
 zatürre alerji egzama sedef uçuk romatizma gut kolera tifo veba kuduz tetanos hepatit menenjit anemi
 ülser gastrit kızıl difteri sinüzit felç guatr katarakt""",
"evcil hayvanlar": """kedi köpek kanarya tavşan kaplumbağa papağan kobay güvercin
 iguana balık""",
"hayvan yavruları": """kuzu oğlak buzağı tay sıpa civciv enik dana kulun palaz yavru""",
"hayvan barınakları": """ahır ağıl kümes yuva kovan in kafes akvaryum kulübe tünek güvercinlik arılık
 mağara barınak ahır""",
"hayvanların vücut bölümleri": """kanat gaga pençe tüy kuyruk boynuz toynak yele hortum kabuk yüzgeç
 solungaç pul anten post ibik hörgüç sorguç""",
"bitkinin bölümleri": """kök gövde dal yaprak çiçek tohum meyve tomurcuk diken sap filiz polen kabuk
 budak sürgün reçine çekirdek koçan kozalak""",
"ormanda": """ağaç yaprak dal kütük mantar yosun kozalak çalı sincap ayı kurt geyik patika dere baykuş
 ağaçkakan tilki korucu avcı kulübe odun çam meşe""",
"askeri rütbeler": """er onbaşı çavuş astsubay asteğmen teğmen üsteğmen yüzbaşı binbaşı yarbay albay
 tuğgeneral tümgeneral korgeneral orgeneral mareşal amiral""",
"osmanlı dönemi": """padişah sultan vezir sadrazam paşa yeniçeri sipahi divan harem kaftan şehzade
 hünkar kadı lala tuğra ferman beylerbeyi sancak""",
"burçlar": """koç boğa ikizler yengeç aslan başak terazi akrep yay oğlak kova balık""",
"satranç": """şah vezir kale fil at piyon mat pat hamle tahta taş""",
"dans türleri": """tango vals salsa bale halay horon zeybek çiftetelli samba flamenko rumba polka
 mambo""",
"resim malzemeleri": """fırça boya tuval palet şövale kalem pastel kömür guaj 
 çerçeve tiner""",
"dikiş malzemeleri": """iğne iplik makas yüksük düğme fermuar kumaş makara mezura çıtçıt lastik
 tebeşir kalıp astar tela kopça""",
"giysi parçaları": """yaka kol cep düğme fermuar astar paça manşet kapüşon ilik kopça""",
"araba parçaları": """motor tekerlek lastik direksiyon fren vites debriyaj far sinyal korna silecek
 tampon kaput bagaj egzoz akü radyatör jant ayna koltuk kemer plaka pedal kaporta şanzıman karbüratör
 amortisör piston buji conta gösterge""",
"trafikte": """şerit kavşak yaya kaldırım levha kaza ceza radar otoyol tünel viyadük otopark ehliyet
 plaka korna sollama kasis bariyer durak""",
"tren yolculuğu": """ray vagon lokomotif peron bilet makinist kondüktör yolcu istasyon gar kompartıman
 sefer tünel düdük bagaj hat""",
"otelde": """resepsiyon oda anahtar asansör bavul valiz bahşiş kahvaltı havuz lobi rezervasyon garson
 komi hamam sauna """,
"plajda": """kum şemsiye havlu mayo bikini şezlong dalga kumsal iskele dondurma krem tekne cankurtaran
 martı midye""",
"kış mevsimi": """kar buz kızak kayak atkı bere eldiven mont soba şömine ayaz tipi çığ salep boza
 kestane kaban palto kartopu""",
"yaz mevsimi": """tatil plaj dondurma karpuz kavun şort terlik şapka klima vantilatör mayo şemsiye
 kamp sivrisinek""",
"ramazan ayı": """oruç iftar sahur pide hurma güllaç davulcu teravih kandil mahya zekat fitre imsak
 ezan bayram""",
"düğün": """gelin damat nikah nişan kına davetiye yüzük duvak gelinlik damatlık çeyiz sağdıç şahit
 halay balayı takı pasta konvoy""",
"doğum günü partisi": """pasta mum hediye balon konfeti davetiye parti şapka kutlama sürpriz düdük
 şarkı""",
"okul hayatı": """öğretmen öğrenci müdür sınıf teneffüs zil tören bayrak kantin laboratuvar kütüphane
 sınav karne tatil ödev ders servis nöbetçi yoklama""",
"üniversite": """fakülte bölüm dekan rektör hoca yurt kampüs sınav vize final tez diploma mezuniyet
 burs kantin amfi asistan profesör doçent harç""",
"kütüphane": """kitap raf dergi gazete ansiklopedi sözlük roman kütüphaneci okuyucu ödünç katalog arşiv
 masa lamba""",
"kitabın bölümleri": """kapak sayfa bölüm dizin içindekiler cilt sırt başlık paragraf satır
 dipnot kaynakça """,
"gazetede": """manşet haber köşe muhabir editör ilan bulmaca magazin başyazı röportaj karikatür abone
 spor""",
"televizyon": """kanal dizi haber reklam program sunucu spiker yarışma kumanda ekran anten yayın bölüm
 film belgesel""",
"cep telefonu": """ekran tuş şarj mesaj arama rehber zil titreşim kamera uygulama hat numara kulaklık
 batarya kılıf""",
"postane": """mektup zarf pul kargo koli paket adres postacı kartpostal telgraf havale""",
"banka": """para hesap kredi faiz kart şube veznedar çek senet döviz borç kasa mevduat taksit""",
"mahkeme": """hakim savcı avukat sanık tanık dava duruşma karar ceza hapis beraat temyiz kanun yasa
 jüri tutanak""",
"seçim ve siyaset": """oy sandık aday parti meclis milletvekili bakan başkan kampanya seçmen pusula
 mühür anket miting""",
"fizik terimleri": """kuvvet enerji hız ivme kütle ağırlık basınç sıcaklık ısı ışık ses elektrik
 mıknatıs atom elektron proton nötron dalga frekans sürtünme""",
"kimya terimleri": """atom molekül asit baz tuz element bileşik karışım çözelti iyon kristal tepkime
 katalizör oksit formül""",
"biyoloji terimleri": """hücre doku organ gen kromozom protein enzim bakteri virüs mikrop evrim sindirim
 solunum fotosentez""",
"elektrik": """kablo priz fiş sigorta ampul şalter akım voltaj duy trafo jeneratör pil batarya devre
 direnç""",
"bitki çayları": """ ıhlamur papatya kuşburnu nane rezene kekik ısırgan zencefil
 tarçın""",
"kasapta": """kıyma pirzola antrikot bonfile kuşbaşı sucuk pastırma salam sosis ciğer işkembe kelle
 paça kaburga""",
"süt ürünleri": """süt yoğurt ayran peynir tereyağı kaymak kefir lor çökelek kaşar krema""",
"hamur işleri": """börek poğaça simit açma pide gözleme lahmacun mantı erişte çörek pişi bazlama yufka
 katmer somun lavaş francala baget""",
"şekerlemeler": """lokum akide sakız bonbon draje pişmaniye """,
"sirk": """palyaço cambaz hokkabaz akrobat trapez çadır sihirbaz""",
"tarım": """tarla hasat ekin tohum gübre traktör pulluk saban orak tırpan harman sulama çiftçi
 biçerdöver sera fide""",
"balık avı": """olta misina yem ağ kayık zoka kepçe sandal tekne balıkçı makara iğne""",
"kuaför": """makas tarak fön boya maşa bigudi röfle manikür pedikür jöle sprey perma ayna havlu""",
"eczane": """ilaç hap şurup krem merhem vitamin reçete damla sprey kapsül tablet bandaj
 termometre""",
"seyahat": """bavul valiz bilet pasaport harita rehber otel vize rezervasyon tur""",
"ofis": """masa sandalye bilgisayar yazıcı dosya klasör zımba ataş toplantı müdür sekreter fotokopi
 faks ajanda""",
"hobiler": """örgü dikiş nakış resim fotoğrafçılık bahçecilik koleksiyon seramik yoga dans""",
"eş anlamlılar|pairs": """siyah-kara beyaz-ak kırmızı-al cevap-yanıt okul-mektep öğrenci-talebe
 yıl-sene ad-isim ülke-memleket doktor-hekim hediye-armağan misafir-konuk şehir-kent fakir-yoksul
 güç-kuvvet akıl-us hayat-yaşam sınav-imtihan vatan-yurt özgür-hür kalp-yürek doğa-tabiat
 ayrıntı-detay ihtiyar-yaşlı kelime-sözcük örnek-misal neden-sebep rüya-düş sorun-problem
 anı-hatıra""",
"elektrikli ev aletleri": """buzdolabı fırın ütü süpürge mikser blender mikrodalga fritöz klima
 vantilatör ısıtıcı aspiratör davlumbaz kombi şofben""",
"temizlik malzemeleri": """deterjan sabun sünger bez kova paspas süpürge fırça eldiven çöp poşet
 yumuşatıcı faraş""",
"ev işleri": """süpürmek silmek yıkamak ütülemek katlamak toplamak durulamak sermek""",
"yüzün bölümleri": """göz kaş kirpik burun ağız dudak yanak çene alın kulak şakak gamze""",
"dünya mutfağından yemekler": """pizza makarna hamburger suşi lazanya spagetti """,
"diller": """türkçe ingilizce almanca fransızca italyanca ispanyolca rusça arapça farsça çince japonca
 korece yunanca latince portekizce hollandaca macarca kürtçe boşnakça""",
"milletler": """türk alman fransız italyan ispanyol rus arap fars çinli japon koreli yunan ingiliz
 amerikalı macar""",
"nehirler": """fırat dicle kızılırmak sakarya ceyhan seyhan meriç menderes göksu""",
"tatil beldeleri": """bodrum marmaris fethiye alanya kemer çeşme kuşadası ayvalık datça didim kaş side""",
"istanbul semtleri": """beşiktaş kadıköy üsküdar fatih beyoğlu şişli bakırköy sarıyer eminönü taksim""",
"spor yarışmaları": """maç skor rakip takım antrenman turnuva şampiyona madalya rekor final
 galibiyet yenilgi beraberlik puan lig sezon transfer""",
"basketbol": """pota smaç faul turnike üçlük blok pas periyot mola""",
"şantiyede": """vinç iskele kepçe baret kalıp mala tuğla işçi mühendis kamyon dozer""",
"şiir terimleri": """dize kıta uyak redif beyit hece ölçü nazım şair mısra kafiye""",
"fotoğrafçılık": """kamera objektif deklanşör flaş lens poz film albüm""",
"film türleri": """komedi dram korku macera animasyon belgesel gerilim polisiye
 romantik""",
"konutlar": """ev apartman villa köşk konak yalı saray kulübe çadır gecekondu bungalov dubleks daire""",
"dükkanlar": """bakkal manav kasap fırın pastane eczane kırtasiye kuyumcu berber kuaför terzi
 züccaciye hırdavat tuhafiye""",
"sıra sayıları": """birinci ikinci üçüncü dördüncü beşinci altıncı yedinci sekizinci dokuzuncu onuncu
 yirminci yüzüncü""",
"soru sözcükleri": """ne nasıl neden niçin nerede nereye kim hangi kaç niye""",
"eski savaş aletleri": """kılıç kalkan mızrak topuz hançer yay ok gürz kama zırh miğfer""",
"enerji kaynakları": """güneş rüzgar kömür petrol nükleer jeotermal""",
"harita terimleri": """enlem boylam ekvator meridyen kutup harita ölçek lejant pusula""",
"bebek eşyaları": """biberon emzik bez mama önlük beşik puset çıngırak""",
"malzeme türleri": """tahta cam plastik metal kağıt karton deri kauçuk seramik porselen kristal çelik""",
"internet": """site sayfa bağlantı şifre parola kullanıcı profil mesaj sohbet video indirme yükleme
 arama forum""",
"bilim dalları": """jeoloji astronomi genetik ekoloji arkeoloji antropoloji zooloji botanik
 mikrobiyoloji meteoroloji psikoloji sosyoloji ekonomi tıp eczacılık mühendislik mimarlık hukuk
 felsefe kimya fizik biyoloji matematik""",
"devlet kurumları": """belediye valilik kaymakamlık bakanlık meclis emniyet jandarma adliye karakol noter
 muhtarlık""",
"erdemler": """dürüstlük cömertlik sabır sadakat vefa merhamet hoşgörü adalet saygı nezaket cesaret
 tevazu""",
"kötü huylar": """kıskançlık cimrilik tembellik yalancılık bencillik kibir açgözlülük inat""",
"gözlem ve ölçüm aletleri": """mikroskop teleskop dürbün büyüteç periskop termometre barometre kronometre
 terazi metre cetvel pusula""",
"iş hayatı": """şirket patron çalışan maaş ikramiye terfi toplantı mesai izin emeklilik sigorta sözleşme
 istifa mülakat""",
"ekonomi": """enflasyon faiz borsa döviz ihracat ithalat vergi bütçe kredi yatırım hisse""",
"tarih terimleri": """imparatorluk cumhuriyet saltanat krallık antlaşma fetih sefer kuşatma isyan devrim
 inkılap""",
"yönetim biçimleri": """cumhuriyet monarşi demokrasi oligarşi teokrasi diktatörlük""",
"sporcular": """futbolcu basketbolcu voleybolcu güreşçi boksör yüzücü koşucu atlet okçu binici jokey
 halterci kayakçı dağcı bisikletçi tenisçi hentbolcu judocu eskrimci""",
"çalgıcılar": """piyanist kemancı gitarist davulcu bağlamacı neyzen zurnacı kanuncu akordeoncu
 trompetçi""",
"hastane bölümleri": """acil poliklinik ameliyathane laboratuvar radyoloji kardiyoloji nöroloji ortopedi
 pediatri dahiliye dermatoloji""",
"vücut sistemleri": """sindirim solunum dolaşım sinir boşaltım iskelet kas""",
"hastalık belirtileri": """ateş öksürük hapşırık halsizlik bulantı kusma ishal kaşıntı sancı titreme
 yorgunluk terleme""",
"konuşma eylemleri": """söylemek anlatmak bağırmak fısıldamak sormak yanıtlamak açıklamak tartışmak övmek
 selamlamak""",
"zihinsel eylemler": """düşünmek hatırlamak unutmak anlamak öğrenmek inanmak sanmak kavramak ezberlemek
 hesaplamak""",
"bahçede yapılanlar": """sulamak budamak ekmek dikmek biçmek çapalamak gübrelemek tırmıklamak""",
"hareket eylemleri": """koşmak yürümek atlamak zıplamak sürünmek tırmanmak yüzmek uçmak kaymak dönmek
 eğilmek oturmak kalkmak""",
"geminin bölümleri": """güverte kamara dümen pruva pupa ambar direk baca çapa yelken omurga""",
"denizler": """karadeniz akdeniz ege marmara hazar baltık""",
}
